#include "scenes/world/scenery/painted_flats.h"

#include "platform/input/screen.h"

namespace zb {

namespace {

constexpr float FlatDistance = 120;
/// Enough that perspective doesn't bend a picture that lies on the ground.
constexpr std::uint32_t GroundRows = 40;
constexpr Color GroundShadow{0.6f, 0.68f, 0.76f};

Sprite Picture(const std::string& name) { return Sprite::Load("scenery/" + name); }

}  // namespace

SceneObject& PaintedFlats::Anchor(std::string name, Vec2 place) const {
    const SceneObject& eye = _camera.Object();
    const auto onFlat = [&](Vec2 point) {
        const Vec3 direction = RayThrough(point).direction;
        return eye.Position() + direction * (FlatDistance / glm::dot(direction, eye.Rotation() * axis::Forward));
    };
    SceneObject& anchor = _parent.CreateChild(std::move(name));
    anchor.SetPosition(onFlat(place));
    anchor.SetRotation(eye.Rotation());
    anchor.SetLocalScale(glm::distance(onFlat({0, 0}), onFlat({Screen::Width, 0})) / Screen::Width);
    return anchor;
}

SpriteRenderer& PaintedFlats::Hang(const std::string& picture, float top, int layer) const {
    return Show(Anchor(picture, {Screen::Width / 2, top + Picture(picture).Size().y / 2}), picture, layer);
}

MeshRenderer& PaintedFlats::Lay(const std::string& picture, float top, float height) const {
    const Sprite sprite = Picture(picture);
    std::vector<Vertex> vertices;
    for (std::uint32_t row = 0; row <= GroundRows; ++row) {
        for (const float u : {0.0f, 1.0f}) {
            const Vec2 uv(u, static_cast<float>(row) / GroundRows);
            const Ray ray = RayThrough(Vec2(0, top) + uv * sprite.Size());
            vertices.push_back({ray.PointAt((height - ray.origin.y) / ray.direction.y), axis::Up, uv});
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < 2 * GroundRows; i += 2)
        indices.insert(indices.end(), {i + 2, i, i + 1, i + 2, i + 1, i + 3});

    const MaterialPtr material = Material::Make("ground");
    material->SetTexture("_MainTex", sprite.texture);
    material->SetColor("_ShadowColor", GroundShadow);
    auto& renderer = _parent.CreateChild(picture).Add<MeshRenderer>(
        std::make_shared<Mesh>(std::move(vertices), std::move(indices)), material);
    renderer.castsShadows = false;
    return renderer;
}

SpriteRenderer& PaintedFlats::Show(SceneObject& object, const std::string& picture, int layer) {
    const Sprite sprite = Picture(picture);
    auto& renderer = object.Add<SpriteRenderer>(sprite, sprite.Size());
    renderer.OwnMaterial()->SetRenderQueue(render_queue::Background + layer);
    return renderer;
}

Ray PaintedFlats::RayThrough(Vec2 place) const {
    return _camera.ScreenPointToRay({place.x, Screen::Height - place.y});
}

}  // namespace zb
