/*
 * Makes a template for the opening rocket: a painted body with an exhaust and sparks below it, all
 * under one root object. The OpeningRocket component goes on that root first and is then pointed
 * at the body and the two particle systems. Both systems hang from the root beside the body, not
 * under it, so hiding the body object alone doesn't hide them.
 */
#include "scenes/world/props/rocket_model.h"

#include "gameplay/rocket/opening_rocket.h"
#include "platform/particles/particle_system.h"
#include "scenes/world/modelling/mesh_builder.h"
#include "scenes/world/modelling/surfaces.h"
#include "scenes/world/modelling/world_palette.h"

namespace zb {
namespace {

// Just under the brass bell, whose lowest point is at y -0.54, so that particles leave from its
// mouth.
constexpr Vec3 Nozzle{0, -0.55f, 0};

/// A firework with its nose along y.
Model RocketModel() {
    MeshBuilder mesh;
    mesh.Paint(paint::Cream).Lathe({{0.15f, -0.42f}, {0.22f, -0.2f}, {0.245f, 0.02f}, {0.22f, 0.25f}});
    mesh.Paint(paint::Red).Lathe({{0.225f, 0.25f}, {0.17f, 0.42f}, {0.09f, 0.57f}, {0, 0.66f}});
    mesh.Paint(paint::Brass).Lathe({{0, -0.52f}, {0.17f, -0.54f}, {0.13f, -0.44f}, {0.17f, -0.4f}});
    mesh.At({0, 0.25f, 0}).Torus(0.215f, 0.06f);
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        const Quat turn = AngleAxis(degrees, axis::Up);
        mesh.Paint(paint::Red)
            .At(Vec3(0), turn)
            .Slab({{0.15f, -0.38f}, {0.4f, -0.58f}, {0.38f, -0.3f}, {0.2f, -0.08f}}, 0.05f);
        // The spot lies on the side away from its own fin: for the fin at 0 degrees it is at 180,
        // midway between the fins at 120 and 240. The half scale along x flattens it against the
        // hull.
        mesh.Paint(paint::Blue).At(turn * Vec3(-0.215f, 0.02f, 0), turn, {0.5f, 1, 1}).Sphere(0.1f, 10);
    }
    return {mesh.Build(), LitMaterial(finish::Painted)};
}

// The colour ends at clear white, so a puff fades out instead of vanishing at the end of its life.
// Unlike Sparks, these settings leave playOnEnable at its default.
ParticleSettings Exhaust() {
    return {
        .sprite = Sprite::Load("world/puff"),
        .rate = 90,
        .loops = true,
        .direction = -axis::Up,
        .spread = 20,
        .speed = {1, 2.5f},
        .lifetime = {0.3f, 0.45f},
        .size = {0.4f, 0.6f},
        .angle = {0, 360},
        .sizeOverLifetime = {{0, 0.7f}, {0.3f, 1}, {1, 0.3f}},
        .colorOverLifetime = {{0, paint::Yellow},
                              {0.2f, paint::Orange},
                              {0.45f, White},
                              {1, White.WithAlpha(0)}},
    };
}

ParticleSettings Sparks() {
    return {
        .sprite = Sprite::Load("kit/sparkle"),
        .rate = 30,
        .loops = true,
        .playOnEnable = true,
        .direction = -axis::Up,
        .spread = 45,
        .speed = {1, 2.2f},
        .lifetime = {0.3f, 0.5f},
        .size = {0.18f, 0.36f},
        .spin = {-200, 200},
        .colors = {paint::Yellow, paint::Cream, paint::Orange},
        .sizeOverLifetime = Curve::EaseInOut(0.4f, 1, 1, 0),
    };
}

ParticleSystem& AddAtNozzle(SceneObject& rocket, std::string name, ParticleSettings settings) {
    SceneObject& object = rocket.CreateChild(std::move(name));
    object.SetLocalPosition(Nozzle);
    return object.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

ObjectTemplate OpeningRocketTemplate() {
    // The capture runs RocketModel once, when the template is made, so making another rocket
    // doesn't build the mesh again.
    return {"OpeningRocket", [model = RocketModel()](SceneObject& root) {
                auto& rocket = root.Add<OpeningRocket>();
                MeshRenderer& body = model.AddTo(root, "Body");
                rocket.rocketVisual = body.Object();
                rocket.rendererParts = {body};
                rocket.flyParticles = {AddAtNozzle(root, "Exhaust", Exhaust())};
                rocket.starParticles = {AddAtNozzle(root, "Sparks", Sparks())};
            }};
}

}  // namespace zb
