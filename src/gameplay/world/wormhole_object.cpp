#include "gameplay/world/wormhole_object.h"

#include "foundation/sound/audio_type.h"
#include "gameplay/game_controller.h"
#include "platform/core/frame_time.h"
#include "platform/physics/collision.h"
#include "platform/tween/tween.h"

namespace zb {
namespace {

constexpr float ShrinkDuration = 0.16f;

}  // namespace

Layer WormholeObject::GetLayer() const { return SolidLayer(); }

AudioType WormholeObject::GetHitAudioType() const { return AudioType::WormholeHit; }

void WormholeObject::OnStep() {
    BaseObject::OnStep();
    _angularVelocityBeforeHit = rb->AngularVelocity();
    _positionBeforeHit = Object().Position();
}

WormholeObject::HitType WormholeObject::CalculateHitType(const Vec3& point) const {
    // A contact point is from the start of its step, and the hit has knocked the frame on since. In the
    // frame's own space its scale is undone, so the collider's size is the extent to measure by.
    const Vec3 local =
        glm::conjugate(GetRbDeltaRotation()) * (point - _positionBeforeHit) / Object().WorldScale();
    const Vec3 reach = glm::abs(local) / (boxCollider->Size() * 0.5f);
    const int axes = (reach.x > EdgeThreshold) + (reach.y > EdgeThreshold) + (reach.z > EdgeThreshold);
    return axes < 2 ? HitType::Face : HitType::Edge;
}

BallObjectCollisionResult WormholeObject::OnBallHit(const BallObjectCollision& collision) {
    if (BeingDestroyed() || CalculateHitType(collision.Point) == HitType::Edge)
        return BallObjectCollisionResult::None;
    OnFaceHit();
    return BallObjectCollisionResult::BallDestroy;
}

void WormholeObject::OnFaceHit() {
    // The ball leaves the frame where it would have been without it.
    rb->SetPosition(_positionBeforeHit + GetLastVelocity() * Time::FixedDeltaTime);
    rb->SetRotation(GetRbDeltaRotation());
    PlayAtBody(ParticleType::WormholeHit);
    MarkBeingDestroyed();
    rb->SetVelocity(GetLastVelocity());
    rb->SetAngularVelocity(_angularVelocityBeforeHit);
    StartRoutine(HitDestroyRoutine());
    ServiceLocator::Get<GameController>().IncreaseEndBlocker();
    PlaySound(AudioType::WormholeBreak);
    PlayBreakHaptic();
}

/// Shrinks the wormhole away. The stage can't end until it has gone.
Routine WormholeObject::HitDestroyRoutine() {
    for (const Handle<SceneObject>& part : insideParts) part->SetActive(false);
    co_await Seconds(WormHoleDestroyWait);
    co_await Tween::Scale(boxCollider->Object(), 0.0f, ShrinkDuration);
    ServiceLocator::Get<GameController>().DecreaseEndBlocker();
    DestroyObject();
}

void WormholeObject::OnGroundHit(const Collision&) { Collapse(ParticleType::WormholeHitGround); }

void WormholeObject::DestroyByTnt() {
    if (!BeingDestroyed()) Collapse(ParticleType::WormholeHitTntExplode);
}

void WormholeObject::DestroyByRocket() {
    if (BeingDestroyed()) return;
    Collapse(ParticleType::WormholeHitTntExplode, BlastShift);
    PlayBreakHaptic();
}

void WormholeObject::Collapse(ParticleType effect, float shift) {
    PlayAtBody(effect, shift);
    DestroyObject();
    PlaySound(AudioType::WormholeBreak);
}

}  // namespace zb
