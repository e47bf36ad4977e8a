/*
 * Decides what a ball does to the things it meets and what they do to it. Until the first hit,
 * each physics step sweeps ahead along the velocity; after that only the engine's contact and
 * trigger events report. Both ways lead through RegisterHit, which moves _state on from Shot and
 * so ends the sweeps. Hits on objects then meet in OnHitInternal, where the object's answer
 * chooses between slowing the ball, removing it and the first-hit effects.
 */
#include "foundation/haptics/haptic_manager.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/ball.h"
#include "gameplay/boom.h"
#include "gameplay/world/breakable_trigger.h"
#include "gameplay/world/collision_forwarder.h"
#include "gameplay/world/particle_controller.h"
#include "gameplay/world/world_names.h"
#include "platform/core/frame_time.h"
#include "platform/physics/collision.h"

namespace zb {
namespace {

/// The share of its speed that a ball loses at each thing that it breaks in one flight.
constexpr std::array VelocityCutoffsOnBreak{0.5f, 0.2f, 0.2f, 0.2f, 0.2f};
// The zero stops any bounce: a ball moving at (10, -20, 30) goes on at (6, 0, 18).
constexpr Vec3 VelocityKeptOnGround{0.6f, 0, 0.6f};
constexpr float SpinKeptOnGround = 0.3f;

void PlayEffect(ParticleType effect, const Vec3& position) {
    ServiceLocator::Get<ParticleController>().PlayOnPosition(effect, position);
}

void PlaySound(AudioType sound) { ServiceLocator::Get<AudioHelper>().PlaySfx(sound); }

}  // namespace

void Ball::OnStep() {
    if (!_inPlay || _state != BallState::Shot) return;
    // Colliders go first, as they may reset the speed that sets how far the trigger sweep looks.
    SweepForColliders();
    SweepForTriggers();
}

std::span<RaycastHit> Ball::Sweep(LayerMask mask) {
    const Vec3 velocity = rb->Velocity();
    return Physics::SphereCast({rb->Position(), Normalized(velocity)}, ballCollider->Radius(),
                               glm::length(velocity) * Time::FixedDeltaTime, mask, Triggers::Include, _hits);
}

void Ball::SweepForColliders() {
    // The mask includes the ball layer, so the sweep can find this ball's own collider. Other
    // balls do count as obstacles.
    const auto isObstacle = [this](const RaycastHit& hit) { return hit.collider != ballCollider.Get(); };
    if (std::ranges::any_of(Sweep(_colliderSweepMask), isObstacle))
        ApplySlowBeforeFirstHit(GetCurrentVelocityPair());
}

void Ball::SweepForTriggers() {
    // Handles each trigger on the path before the ball gets there; at most one of them counts as
    // the first hit.
    for (const RaycastHit& hit : Sweep(_triggerSweepMask)) OnHitObjectTrigger(*hit.collider);
}

void Ball::ApplySlowBeforeFirstHit(VelocityPair pair) {
    // Lets one slowdown through in a flight; Recycle clears the flag.
    if (std::exchange(_slowedAfterFirstHit, true)) return;
    // Keeps the direction and sets the speed: (0, 0, 120) becomes (0, 0, 90). The spin is halved.
    ApplyVelocityPairToRb({Normalized(pair.LinearVelocity) * BallHitSpeed, pair.AngularVelocity * 0.5f});
}

void Ball::OnTriggerBegin(Collider& other) {
    if (_inPlay && other.Object().HasTag(tags::Object)) OnHitObjectTrigger(other);
}

void Ball::OnCollisionBegin(const Collision& collision) {
    // A ball that was recycled must not react to a contact reported late.
    if (!_inPlay) return;
    const SceneObject& other = collision.Object();
    if (other.HasTag(tags::Object))
        OnHitObject(collision);
    else if (other.HasTag(tags::Tabletop))
        OnHitTabletop();
    else if (other.HasTag(tags::Ground))
        OnHitGround(collision);
    else if (other.HasTag(tags::Blocker))
        OnHitBlocker(collision);
}

// Works from Shot only, so a ball that has reached the ground never goes back to HitObject.
bool Ball::RegisterHit() {
    if (_state != BallState::Shot) return false;
    _state = BallState::HitObject;
    return true;
}

void Ball::OnHitObject(const Collision& collision) {
    // Registered before the lookup, so an object without an instance still uses up the first hit.
    const bool isFirstHit = RegisterHit();
    const auto* forwarder = collision.Object().Find<CollisionForwarder>();
    if (!forwarder || !forwarder->GetObjectInstance()) return;
    OnHitInternal(*forwarder->GetObjectInstance(),
                  {ballCollider.Get(), &collision.collider, collision.relativeVelocity, collision.point},
                  isFirstHit);
}

void Ball::OnHitObjectTrigger(Collider& other) {
    const bool isFirstHit = RegisterHit();
    const auto* trigger = other.Object().Find<BreakableTrigger>();
    if (!trigger || !trigger->GetObjectInstance()) return;
    // A trigger reports no contact details, so the relative velocity is worked out from both
    // bodies, and the master body's position serves as the point of contact.
    const RigidBody& body = *trigger->GetMasterRb();
    OnHitInternal(
        *trigger->GetObjectInstance(),
        {ballCollider.Get(), trigger->GetCollider(), rb->Velocity() - body.Velocity(), body.Position()},
        isFirstHit);
}

void Ball::OnHitTabletop() {
    // The table uses up the first hit: an object struck afterwards gets no first-hit sound, effect
    // or boom.
    RegisterHit();
    HapticManager::PlayCustom();
}

void Ball::OnHitBlocker(const Collision& collision) {
    // A blocker met after any other registered hit stays silent.
    if (!RegisterHit()) return;
    PlayEffect(ParticleType::BallObjectFirstHit, collision.point);
    PlaySound(AudioType::BlockerHit);
}

void Ball::OnHitGround(const Collision& collision) {
    // The effect and the damping belong to the first touch of the ground; the haptic below plays
    // at each one.
    if (std::exchange(_state, BallState::HitGround) != BallState::HitGround) {
        PlayEffect(ParticleType::BallGroundHit, collision.point);
        ApplyVelocityPairToRb(
            {rb->Velocity() * VelocityKeptOnGround, rb->AngularVelocity() * SpinKeptOnGround});
    }
    HapticManager::PlayCustom();
}

// The object is asked first, and its answer outranks isFirstHit: a first hit that breaks something
// costs the ball speed but brings no boom or first-hit sound from here.
void Ball::OnHitInternal(BaseObject& objectInstance, const BallObjectCollision& collision, bool isFirstHit) {
    const BallObjectCollisionResult result = objectInstance.OnBallHit(collision);
    HapticManager::PlayCustom();
    if (result == BallObjectCollisionResult::Break) {
        ApplyCutoffOnBreak(GetCurrentVelocityPair());
    } else if (result == BallObjectCollisionResult::BallDestroy) {
        // Goes back to the cannon at once, without the fade.
        DestroyBallInstant();
    } else if (isFirstHit) {
        PlaySound(objectInstance.GetHitAudioType());
        PlayEffect(ParticleType::BallObjectFirstHit, collision.Point);
        ApplyBoomOnFirstHit(objectInstance);
    }
}

// Each share is taken from what is left: a speed of 100 falls to 50, 40, 32, 25.6 and 20.48, and
// later breaks cost nothing. The spin is kept.
void Ball::ApplyCutoffOnBreak(VelocityPair pair) {
    if (_velocityCutoffsOnBreakIndex >= VelocityCutoffsOnBreak.size()) return;
    pair.LinearVelocity *= 1 - VelocityCutoffsOnBreak[_velocityCutoffsOnBreakIndex++];
    ApplyVelocityPairToRb(pair);
}

// Each body that BoomThroughPile returns gets its own impulse, reckoned from where the ball is
// now.
void Ball::ApplyBoomOnFirstHit(const BaseObject& hitObject) const {
    for (const auto& [node, impulse] : BoomThroughPile(hitObject, rb->Position(), FirstHitBoomPower))
        node.rb->AddForce(impulse, ForceMode::Impulse);
}

}  // namespace zb
