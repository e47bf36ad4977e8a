/*
 * Converts places on the screen into places in the world by sending rays through the camera.
 * Upright pictures go on a plane facing the camera, scaled to appear at their painted size, while
 * a ground picture becomes a mesh whose points lie where those rays meet the ground. The view is
 * read at the moment of the call, so the camera must have its final position, rotation and lens by
 * then.
 */
#include "scenes/world/scenery/painted_flats.h"

#include "platform/input/screen.h"
#include "scenes/world/modelling/mesh_builder.h"

namespace zb {

namespace {

constexpr float FlatDistance = 120;
/// Enough that perspective doesn't bend a picture that lies on the ground.
constexpr int GroundColumns = 8;
constexpr int GroundRows = 20;
constexpr Color GroundShadow{0.68f, 0.68f, 0.76f};

Sprite Picture(const std::string& name) { return Sprite::Load("scenery/" + name); }

}  // namespace

SceneObject& PaintedFlats::Anchor(std::string name, Vec2 place) const {
    const SceneObject& eye = _camera.Object();
    const auto onFlat = [&](Vec2 point) {
        const Vec3 direction = RayThrough(point).direction;
        // Dividing by the cosine puts the points on a flat plane and not on a sphere. A ray 60
        // degrees off the view axis goes 240 along, which is still 120 ahead.
        return eye.Position() +
               direction * (FlatDistance / glm::dot(direction, eye.Rotation() * axis::Forward));
    };
    SceneObject& anchor = _parent.CreateChild(std::move(name));
    anchor.SetPosition(onFlat(place));
    anchor.SetRotation(eye.Rotation());
    // The world width of the view at that distance, shared out over the Screen units. The scale is
    // local, so it is only right under an unscaled parent.
    anchor.SetLocalScale(glm::distance(onFlat({0, 0}), onFlat({Screen::Width, 0})) / Screen::Width);
    return anchor;
}

SpriteRenderer& PaintedFlats::Hang(const std::string& picture, float top, int layer) const {
    // The anchor is the picture's middle, so half its height is added: a top of 800 and a height
    // of 400 give 1000.
    return Show(Anchor(picture, {Screen::Width / 2, top + Picture(picture).Size().y / 2}), picture, layer);
}

MeshRenderer& PaintedFlats::Lay(const std::string& picture, float top, float height) const {
    const Sprite sprite = Picture(picture);
    const auto vertexAt = [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(GroundColumns, GroundRows);
        const Ray ray = RayThrough(Vec2(0, top) + uv * sprite.Size());
        // Follows the ray to the plane at `height`. This needs rays that point down to a plane
        // below the camera: a level ray would divide by zero, and one above the horizon would meet
        // the plane behind the camera.
        return Vertex{ray.PointAt((height - ray.origin.y) / ray.direction.y), axis::Up, uv};
    };
    const MeshPtr mesh = MeshBuilder().Surface(GroundColumns, GroundRows, vertexAt).Build();

    const MaterialPtr material = Material::Make("ground", render_queue::Ground);
    material->SetTexture("_MainTex", sprite.texture);
    material->SetColor("_ShadowColor", GroundShadow);
    auto& renderer = _parent.CreateChild(picture).Add<MeshRenderer>(mesh, material);
    renderer.castsShadows = false;
    return renderer;
}

SpriteRenderer& PaintedFlats::Show(SceneObject& object, const std::string& picture, int layer) {
    const Sprite sprite = Picture(picture);
    auto& renderer = object.Add<SpriteRenderer>(sprite, sprite.Size());
    // The queue decides what covers what, so it is set on the renderer's own material.
    renderer.OwnMaterial()->SetRenderQueue(render_queue::Background + layer);
    return renderer;
}

Ray PaintedFlats::RayThrough(Vec2 place) const {
    // Places count down from the top but the camera counts up from the bottom, so y 0 becomes
    // Screen::Height.
    return _camera.ScreenPointToRay({place.x, Screen::Height - place.y});
}

}  // namespace zb
