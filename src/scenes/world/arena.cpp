#include "scenes/world/arena.h"

#include "gameplay/world/field.h"
#include "gameplay/world/particle_controller.h"
#include "gameplay/world/physics_warmup.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace zb {
namespace {

constexpr std::string_view GroundLayer = "Ground";
constexpr std::string_view DampenLayer = "DampenArea";

constexpr float FieldWidth = 1000;
/// Higher than a shot straight up would get.
constexpr float WallHeight = 1000;
/// More than anything travels in a step.
constexpr float Thickness = 20;
/// Behind the farthest object: clear of the corners of a turning table.
constexpr float DampenDistance = 6;

void MeetOnly(std::string_view name, std::initializer_list<std::string_view> others) {
    const LayerMask mask = LayerMask::Named(others);
    for (int index = 0; index < std::numeric_limits<decltype(mask.bits)>::digits; ++index)
        Physics::SetLayersCollide(LayerNamed(name), Layer(index), mask.Contains(Layer(index)));
}

void SetUpLayers() {
    MeetOnly(layers::BreakableTrigger, {layers::Ball});
    MeetOnly(DampenLayer, {layers::ObjectCollider, layers::BreakableCollider});
    // Debris meets only what it can't push, so it never decides a level.
    MeetOnly(layers::ParticleObject, {GroundLayer, layers::Table});
    MeetOnly(layers::GroundHitParticleObject, {GroundLayer});
}

BoxCollider& AddVolume(SceneObject& ground, const char* tag, const Vec3& center, const Vec3& size) {
    SceneObject& volume = ground.CreateChild(tag);
    volume.SetTag(tag);
    volume.SetLocalPosition(center);
    return volume.Add<BoxCollider>(size);
}

/// A floor with walls far out of sight, so that nothing can fall for ever.
void BuildField(SceneObject& ground) {
    AddVolume(ground, tags::Ground, {0, -Thickness / 2, 0}, {FieldWidth, Thickness, FieldWidth});
    for (const float side : {-FieldWidth / 2, FieldWidth / 2}) {
        AddVolume(ground, tags::Ground, {side, WallHeight / 2, 0}, {Thickness, WallHeight, FieldWidth});
        AddVolume(ground, tags::Ground, {0, WallHeight / 2, side}, {FieldWidth, WallHeight, Thickness});
    }
}

void BuildDampenArea(SceneObject& ground) {
    BoxCollider& area =
        AddVolume(ground, tags::DampenArea, {0, 0, DampenDistance - field::EndLineDistance + Thickness / 2},
                  {FieldWidth, WallHeight, Thickness});
    area.SetTrigger(true);
    area.Object().SetLayer(LayerNamed(DampenLayer));
}

}  // namespace

SceneObject& BuildArena() {
    SetUpLayers();
    SceneObject::Create("PhysicsWarmup").Add<PhysicsWarmup>();
    SceneObject::Create("ParticleController").Add<ParticleController>();

    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(LayerNamed(GroundLayer));
    ground.SetPosition({0, field::GroundHeight, field::EndLineDistance});
    BuildField(ground);
    BuildDampenArea(ground);
    return ground;
}

}  // namespace zb
