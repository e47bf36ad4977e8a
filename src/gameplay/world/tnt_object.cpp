/*
 * A hit by ball, ground, blast or rocket leads into one detonation, which removes the crate, shows
 * the effect and then passes the blast on to the objects within its radius. A neighbour of the
 * same kind detonates inside that loop, so a chain runs depth first within a single call. It ends
 * because a crate that is already being destroyed is passed over.
 */
#include "gameplay/world/tnt_object.h"

#include "foundation/sound/audio_type.h"
#include "gameplay/world/collision_forwarder.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"

namespace zb {

Layer TntObject::GetLayer() const { return SolidLayer(); }

AudioType TntObject::GetHitAudioType() const { return AudioType::None; }

BallObjectCollisionResult TntObject::OnBallHit(const BallObjectCollision&) {
    Detonate(ParticleType::TntExplode);
    return BallObjectCollisionResult::None;
}

void TntObject::OnGroundHit(const Collision&) { Detonate(ParticleType::TntExplodeGround); }

void TntObject::DestroyByTnt() { Detonate(ParticleType::TntExplode); }

void TntObject::DestroyByRocket() {
    // Detonate checks this too, but without the check here a crate already on its way out would
    // still play the haptic.
    if (BeingDestroyed()) return;
    Detonate(ParticleType::TntExplode, BlastShift / 2);
    PlayBreakHaptic();
}

void TntObject::Detonate(ParticleType effect, float shift) {
    if (BeingDestroyed()) return;
    DestroyObject();  // First, so that its own blast can't reach it again.
    PlayAtBody(effect, shift);
    Explode();
}

void TntObject::Explode() {
    PlaySound(AudioType::TntExplode);
    for (const Collider* collider : Physics::OverlapSphere(rb->Position(), BlastRadius)) {
        const auto* forwarder = collider->Object().Find<CollisionForwarder>();
        BaseObject* object = forwarder ? forwarder->GetObjectInstance() : nullptr;
        // Asked at each collider, since an earlier one may have set off a chain that has already
        // destroyed this object.
        if (object && !object->BeingDestroyed()) object->DestroyByTnt();
    }
}

}  // namespace zb
