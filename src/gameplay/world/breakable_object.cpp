/*
 * Breaks a jar on landing, on a blast or on a fast enough ball, with an effect chosen by flavour,
 * size and cause. The causes meet in Break, which does not check whether the jar is already
 * leaving, so its callers must.
 */
#include "gameplay/world/breakable_object.h"

#include "foundation/sound/audio_type.h"
#include "gameplay/world/breakable_trigger.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collision.h"

namespace zb {

std::optional<ParticleType> BreakableObject::JamJarBreakParticles(ObjectType type, int sizeIndex,
                                                                  BreakSource source) {
    constexpr int Flavours = 6, Sizes = 3;
    // Relies on the six jar types standing in a row in ObjectType, in the same order as their
    // effects in ParticleType.
    const int flavour = static_cast<int>(type) - static_cast<int>(ObjectType::JamJarBlue);
    if (flavour < 0 || flavour >= Flavours || sizeIndex < 1 || sizeIndex > Sizes) return std::nullopt;
    const auto from = [&](ParticleType first, int perFlavour) {
        // For flavour 2 and size 3, a ball's hit lands 10 * 2 + 3 - 1 = 22 past the first effect,
        // and TNT 3 * 2 + 3 - 1 = 8.
        return static_cast<ParticleType>(static_cast<int>(first) + perFlavour * flavour + sizeIndex - 1);
    };
    switch (source) {
        case BreakSource::Ball: return from(ParticleType::JamJarBlue1xHit, 10);
        case BreakSource::Ground: return from(ParticleType::JamJarBlue1xGround, 10);
        case BreakSource::Tnt: return from(ParticleType::JamJarBlue1xTntExplode, Sizes);
    }
    return std::nullopt;
}

Layer BreakableObject::GetLayer() const { return LayerNamed(layers::BreakableCollider); }

AudioType BreakableObject::GetHitAudioType() const { return AudioType::None; }

void BreakableObject::OnFirstFrame() {
    BaseObject::OnFirstFrame();
    // Comes after the base call, whose search for a collider should meet the body's own.
    CreateTrigger();
}

void BreakableObject::CreateTrigger() {
    SceneObject& body = rb->Object();
    body.CreateChild("Trigger").Add<BreakableTrigger>().Init(*this, body.Get<Collider>(), *rb);
}

void BreakableObject::Break(BreakSource source) {
    PlayAtBody(JamJarBreakParticles(objectType, GetSizeIndex(), source),
               source == BreakSource::Tnt ? BlastShift : 0);
    DestroyObject();
    PlaySound(AudioType::JarBreak);
}

void BreakableObject::OnGroundHit(const Collision& collision) {
    Break(BreakSource::Ground);
    PlayGroundPuff(collision);
}

BallObjectCollisionResult BreakableObject::OnBallHit(const BallObjectCollision& collision) {
    // A jar can be reported again after it broke, and must then answer None. A relative speed of
    // exactly 18 does not break it either.
    if (BeingDestroyed() || glm::length(collision.RelativeVelocity) <= BreakSpeedThreshold)
        return BallObjectCollisionResult::None;
    Break(BreakSource::Ball);
    // Tells the caller that the jar gave way, as opposed to a hit that it withstood.
    return BallObjectCollisionResult::Break;
}

void BreakableObject::DestroyByTnt() {
    if (!BeingDestroyed()) Break(BreakSource::Tnt);
}

void BreakableObject::DestroyByRocket() {
    if (BeingDestroyed()) return;
    Break(BreakSource::Tnt);
    PlayBreakHaptic();
}

}  // namespace zb
