/*
 * Gives the plain kinds their sounds, friction and break effects. Landing, TNT and rockets each
 * pick an effect by type and size index, play it at the body and end in BreakAndLeave, while a
 * ball's hit changes nothing here and leaves the push to physics.
 */
#include "gameplay/world/basic_object.h"

#include "foundation/sound/audio_type.h"
#include "gameplay/world/object_particle_maps.h"

namespace zb {
namespace {

struct Sounds {
    AudioType onHit = AudioType::None;
    AudioType onBreak = AudioType::None;
};

Sounds SoundsOf(ObjectType type) {
    switch (type) {
        using enum ObjectType;
        using enum AudioType;
        case CanCylinder:
        case CanCone:
        case CanSquare: return {CanHit, CanBreak};
        case StoneSquare:
        case StoneCylinder: return {StoneHit, StoneBreak};
        case BoxSquare: return {BoxHit, BoxBreak};
        case BoxCylinder: return {BoxCylinderHit, BoxCylinderBreak};
        case IceSquare:
        case IceCylinder: return {IceHit, IceBreak};
        // Kinds not listed stay silent, as both sounds default to None.
        default: return {};
    }
}

}  // namespace

Layer BasicObject::GetLayer() const { return SolidLayer(); }

AudioType BasicObject::GetHitAudioType() const { return SoundsOf(objectType).onHit; }

void BasicObject::OnFirstFrame() {
    BaseObject::OnFirstFrame();
    // Must follow the base call, which finds the collider that SetFriction writes to and would
    // otherwise put the usual friction back over the ice's.
    if (objectType == ObjectType::IceSquare || objectType == ObjectType::IceCylinder)
        SetFriction(IceDynamicFriction, IceStaticFriction);
}

void BasicObject::OnGroundHit(const Collision& collision) {
    // No check for an object that is already leaving, because OnCollision makes it before calling.
    PlayAtBody(GetParticleTypeToPlay());
    PlayGroundPuff(collision);
    BreakAndLeave();
}

BallObjectCollisionResult BasicObject::OnBallHit(const BallObjectCollision&) {
    return BallObjectCollisionResult::None;
}

void BasicObject::DestroyByTnt() {
    if (BeingDestroyed()) return;
    PlayAtBody(GetParticleTypeToPlayOnTntExplode());
    BreakAndLeave();
}

void BasicObject::DestroyByRocket() {
    if (BeingDestroyed()) return;
    // Unlike TNT, a rocket moves the debris one unit towards the player, and it adds the haptic.
    PlayAtBody(GetParticleTypeToPlayOnTntExplode(), BlastShift);
    BreakAndLeave();
    PlayBreakHaptic();
}

void BasicObject::BreakAndLeave() {
    PlaySound(SoundsOf(objectType).onBreak);
    DestroyObject();
}

// Empty when the map has no effect for this type and size; PlayAtBody then plays nothing.
std::optional<ParticleType> BasicObject::GetParticleTypeToPlay() const {
    return ObjectParticleMaps::PlayParticles().Find(objectType, GetSizeIndex());
}

std::optional<ParticleType> BasicObject::GetParticleTypeToPlayOnTntExplode() const {
    return ObjectParticleMaps::TntExplodeParticles().Find(objectType, GetSizeIndex());
}

}  // namespace zb
