/*
 * Builds the cannon and connects its parts to the Cannon behaviour. Under the root, a rig holds
 * the carriage and the pivot, and the pivot carries the barrel and the muzzle. Aiming turns the
 * pivot, and a looping clip lets the carriage copy only its turn about the vertical. Recoil moves
 * the whole rig and squashes the barrel, leaving the root and the muzzle's place in the pivot
 * alone. The models are made anew at each call.
 */
#include "scenes/world/props/cannon_model.h"

#include "gameplay/cannon.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "scenes/world/modelling/surfaces.h"
#include "scenes/world/modelling/world_palette.h"
#include "scenes/world/props/ball_model.h"
#include "scenes/world/props/wheel_model.h"

namespace zb {
namespace {

constexpr Vec3 Pivot{0, -0.15f, -22.5f};
// Set on the root, so it shrinks everything below it. PivotHeight divides by it to cancel that:
// about 0.99 in the model is 0.85 in the world.
constexpr float ModelScale = 0.86f;
/// Above the ground, like the lengths below before the model is scaled.
constexpr float PivotHeight = 0.85f / ModelScale;
constexpr float BarrelLength = 1.55f;
/// How the pivot stands when it is aimed at the middle of a table.
constexpr Vec3 RestingAim{0, 0.82f, 1};
/// Aiming raises the pivot far above the ball's path; the barrel is set into it this much lower.
constexpr float BarrelDroop = 24;

/// Lies along z, with its mouth at BarrelLength.
Model Barrel() {
    constexpr Color Enamel = Color::Hex(0x2450b8);
    // Lathe profiles are pairs of radius and height; this turn makes the height run along z, from
    // the closed back at -0.72 to the mouth.
    const Quat alongZ = Euler(90, 0, 0);
    MeshBuilder mesh;
    mesh.At(Vec3(0), alongZ).Paint(Enamel);
    mesh.Lathe({{0, -0.72f},
                {0.2f, -0.68f},
                {0.36f, -0.57f},
                {0.47f, -0.4f},
                {0.52f, -0.18f},
                {0.52f, 0.1f},
                {0.44f, 0.8f},
                {0.39f, 1.35f}},
               1, 28);
    mesh.Paint(paint::Brass)
        .Lathe({{0.38f, 1.25f},
                {0.44f, 1.3f},
                {0.52f, 1.42f},
                {0.52f, 1.5f},
                {0.46f, BarrelLength},
                {0.32f, BarrelLength}},
               1, 28);
    // The bore is only 0.25 deep: it runs in from the mouth at 1.55 and is closed at 1.3.
    mesh.Paint(Black).Lathe({{0.32f, BarrelLength}, {0.3f, 1.3f}, {0, 1.3f}}, 1, 28);
    // Here x is the radius of the ring and y its place along the barrel.
    for (const Vec2& band : {Vec2(0.51f, -0.12f), Vec2(0.45f, 0.7f)})
        mesh.Paint(paint::Brass).At({0, 0, band.y}, alongZ, {1, 1.5f, 1}).Torus(band.x, 0.11f, 28);
    mesh.At({0, 0, -0.78f}).Sphere(0.14f);
    mesh.At(Vec3(0), Euler(0, 0, 90)).Cylinder(0.13f, 1.42f, 0.04f, 12);

    // A star on its back, and the fuse.
    for (int point = 0; point < 5; ++point) {
        // 90 degrees would lay the points level. The extra 6 follow the barrel, which narrows from
        // 0.52 to 0.44 over a length of 0.7 there.
        mesh.Paint(paint::Yellow).At({0, 0.49f, 0.3f}, Euler(96, 0, 72 * static_cast<float>(point)));
        mesh.Slab({{0, 0}, {0.06f, 0.08f}, {0, 0.22f}, {-0.06f, 0.08f}}, 0.06f);
    }
    mesh.Paint(paint::Brass).At({0, 0.44f, -0.4f}, Euler(-25, 0, 0)).Cylinder(0.08f, 0.12f, 0.02f, 9);
    mesh.Paint(paint::Cream)
        .Tube({{0, 0, 0}, {0, 0.14f, 0}, {0.04f, 0.24f, 0}, {0.13f, 0.29f, 0}, {0.22f, 0.27f, 0}}, 0.03f);
    return {mesh.Build(), LitMaterial(finish::Tin)};
}

Model Carriage() {
    // The axle comes out about 0.29 below the pivot, so a wheel of radius 0.7 reaches down 0.99,
    // to the ground.
    constexpr float WheelRadius = 0.7f, AxleY = WheelRadius - PivotHeight;
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The wheels lean and toe in a little, so that the player behind them sees their spokes.
        AddSpokedWheel(mesh, {side * 0.9f, AxleY, 0}, Euler(0, -side * 14, 90 + side * 9), WheelRadius,
                       paint::Red);
        mesh.Paint(paint::TableWood).At({side * 0.56f, -0.25f, -0.1f}).Box({0.16f, 0.7f, 0.8f}, 0.06f);
        mesh.At({side * 0.4f, -0.6f, -0.7f}, Euler(-14, side * 14, 0)).Box({0.2f, 0.24f, 1.3f}, 0.06f);
    }
    mesh.Paint(paint::TableWood.Shaded(0.8f)).At({0, -0.6f, -0.1f}).Box({1.25f, 0.18f, 0.8f}, 0.05f);
    mesh.Paint(paint::Brass).At({0, -0.72f, -1.25f}).Box({0.82f, 0.26f, 0.22f}, 0.07f);
    return {mesh.Build(), LitMaterial(finish::Varnished)};
}

void AddFlash(SceneObject& muzzle, Cannon& cannon) {
    cannon.shootParticle = muzzle.Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite::Load("world/puff"),
        .burst = 9,
        .direction = axis::Forward,
        .spread = 75,
        .speed = {2.5f, 5},
        .lifetime = {0.35f, 0.6f},
        .size = {0.45f, 0.8f},
        .angle = {0, 360},
        .spin = {-90, 90},
        .acceleration = {0, 1.5f, 0},
        .drag = 5,
        .sizeOverLifetime = {{0, 0.5f, 4}, {0.3f, 1}, {1, 0.5f, -1}},
        .colorOverLifetime =
            {{0, paint::Yellow}, {0.2f, White}, {0.5f, White.WithAlpha(0.8f)}, {1, White.WithAlpha(0)}},
    });
    // The flash is over within 0.13 seconds, while the puffs last at least 0.35 and so are left
    // hanging after it.
    muzzle.CreateChild("Flash").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite::Load("kit/sparkle"),
        .burst = 2,
        .lifetime = {0.1f, 0.13f},
        .size = {1.9f, 2.6f},
        .angle = {0, 90},
        .colors = {paint::Yellow, paint::Cream},
        .sizeOverLifetime = {{0, 0.7f}, {0.3f, 1}, {1, 0.2f}},
    });
}

/// The barrel swells, spits and springs back, and the whole gun jumps away from the shot.
AnimationClip Recoil(SceneObject& barrel) {
    // At t = 0.07 the barrel is 1.16 times as wide and 0.84 times as long; at 0.2 it is thinner
    // and longer, about 0.89 and 1.11. Both curves end at 0, which leaves barrel and rig in their
    // resting pose, as the idle state has no clip to put them back.
    const Curve swell{{0, 0}, {0.07f, 1}, {0.2f, -0.7f}, {0.45f, 0.3f}, {0.7f, -0.1f}, {1, 0}};
    const Curve kick{{0.05f, 0}, {0.25f, 1}, {1, 0}};
    // The barrel is held by reference, so it must live as long as the clip.
    return {0.42f, [&barrel, swell, kick](SceneObject& rig, float t) {
                const float fat = 0.16f * swell.Evaluate(t);
                barrel.SetLocalScale({1 + fat, 1 + fat, 1 - fat});
                rig.SetLocalPosition(Vec3(0, 0.03f, -0.42f) * kick.Evaluate(t));
            }};
}

/// Swings the carriage round after the barrel.
AnimationClip FollowAim(const SceneObject& pivot) {
    const auto follow = [&pivot](SceneObject& carriage, float) {
        // Only the angle about y is taken, so raising the barrel doesn't tip the wheels. Carriage
        // and pivot share a parent, which makes their local rotations comparable.
        carriage.SetLocalRotation(AngleAxis(EulerAngles(pivot.LocalRotation()).y, axis::Up));
    };
    // The pose doesn't depend on the time; looping merely keeps the clip running so that it
    // follows each new aim.
    return {.duration = 1, .sample = follow, .loops = true};
}

}  // namespace

Cannon& BuildCannon(Camera& camera) {
    SceneObject& root = SceneObject::Create("Cannon");
    root.SetLocalPosition(Pivot);
    root.SetLocalScale(ModelScale);
    auto& cannon = root.Add<Cannon>();
    cannon.mainCamera = camera;
    cannon.ballTemplate = BallTemplate();

    SceneObject& rig = root.CreateChild("Rig");
    SceneObject& pivot = rig.CreateChild("Pivot");
    pivot.SetLocalRotation(LookRotation(RestingAim));
    cannon.rootTransform = pivot;
    Carriage().AddTo(rig, "Carriage").Object().Add<ClipPlayer>().AddClip("Follow", FollowAim(pivot));

    // RestingAim climbs at about 39 degrees, so a droop of 24 leaves the barrel at about 15.
    const Quat droop = AngleAxis(BarrelDroop, axis::Right);
    SceneObject& barrel = Barrel().AddTo(pivot, "Barrel").Object();
    barrel.SetLocalRotation(droop);
    // The muzzle hangs on the pivot and not on the barrel, so the recoil's squashing can't shift
    // or scale the place where balls appear. It needs the same droop to stay in line, 0.2 beyond
    // the mouth.
    SceneObject& muzzle = pivot.CreateChild("Muzzle");
    muzzle.SetLocalRotation(droop);
    muzzle.SetLocalPosition(droop * axis::Forward * (BarrelLength + 0.2f));
    cannon.spawnTransform = muzzle;
    AddFlash(muzzle, cannon);

    // The animator sits on the rig because Recoil moves the object it is played on; on the root it
    // would overwrite the cannon's position.
    cannon.animator = rig.Add<Animator>();
    cannon.animator->AddState("Idle", {});
    cannon.animator->AddState("CannonRigPreshoot", Recoil(barrel), "Idle");
    return cannon;
}

}  // namespace zb
