#include "scenes/world/props/ball_model.h"

#include "gameplay/ball.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/world/modelling/mesh_builder.h"
#include "scenes/world/modelling/surfaces.h"
#include "scenes/world/modelling/world_palette.h"

namespace zb {
namespace {

/// A larger ball would catch the table's edge whenever it is aimed at the foot of an object.
constexpr float Radius = 0.38f;

/// Dark iron, with two brass bands that show its spin.
Model BallModel() {
    MeshBuilder mesh;
    mesh.Paint(paint::Iron.Shaded(0.8f)).Sphere(Radius, 16).Paint(paint::Brass);
    for (const Quat& turn : {Quat(), Euler(90, 0, 0)})
        mesh.At(Vec3(0), turn)
            .Lathe({{Radius - 0.02f, -0.055f}, {Radius + 0.02f, 0}, {Radius - 0.02f, 0.055f}}, 1, 16);
    return {mesh.Build(), LitMaterial(finish::Metal)};
}

}  // namespace

ObjectTemplate BallTemplate() {
    return {"Ball", [model = BallModel()](SceneObject& root) {
                root.SetLayer(LayerNamed(layers::Ball));
                auto& ball = root.Add<Ball>();
                ball.rb = root.Add<RigidBody>();
                ball.ballCollider = root.Add<SphereCollider>(Radius);
                ball.ballRenderer = model.AddTo(root, "Mesh");
            }};
}

}  // namespace zb
