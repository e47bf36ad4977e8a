/*
 * Runs a flight from launch to the ball's return to the cannon. Initialize must come first, since
 * it stores the cannon, the material and the starting look that the rest rely on. Shoot then opens
 * a flight by setting _inPlay, and Recycle closes it. In between, the frame updates wait for the
 * ball to settle, fade it and hand it back; the contact handlers move _state on, which changes the
 * test for settling and the times used.
 */
#include "gameplay/ball.h"

#include "gameplay/cannon.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/table.h"
#include "gameplay/world/world_names.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace zb {
namespace {

constexpr float LaunchSpin = 10;
constexpr float PopOutScale = 3;
constexpr float PopOutDuration = 0.15f;

// Compared with a squared length, so the limit is a speed of 3.
constexpr float RelativeVelocityThresholdSqr = 9;
/// Beyond this a ball is behind everything that it could knock over.
constexpr float HarmlessZ = 20;
constexpr float OutOfSightY = 30;
constexpr float EndLineDrag = 0.5f;

struct Farewell {
    float waitSeconds;
    float fadeSeconds;
};
// A ball on the ground takes 2.25 seconds in all to go, any other settled ball 1 second.
constexpr Farewell FarewellIn(BallState state) {
    return state == BallState::HitGround ? Farewell{1.5f, 0.75f} : Farewell{0.5f, 0.5f};
}

constexpr const char* Opacity = "_OPACITY";
constexpr const char* SpecularRoughness = "_SPECULAR_ROUGHNESS";
constexpr const char* Metalness = "_METALNESS";

}  // namespace

void Ball::Initialize(Cannon& cannon) {
    _cannon = cannon;
    _material = ballRenderer->OwnMaterial();
    _startingOpacity = _material->GetFloat(Opacity);
    _startingSpecularRoughness = _material->GetFloat(SpecularRoughness);
    _startingMetalness = _material->GetFloat(Metalness);
    // Read before any launch, because Shoot overwrites the renderer's scale and needs this one to
    // shrink back to.
    _rendererScale = ballRenderer->Object().LocalScale();
    _triggerSweepMask = LayerMask::Named({layers::BreakableTrigger});
    _colliderSweepMask = LayerMask::Named(
        {layers::BreakableCollider, layers::ObjectCollider, layers::Ball, layers::Obstacle, layers::Table});
    Object().Add<ContactNode>(ContactNodeType::Ball, this);
    Object().SetLocalScale(BallRadius);
}

// Leaves _state and the velocities alone; Shoot sets them for the next flight.
void Ball::Recycle() {
    _inPlay = _beingDestroyed = _slowedAfterFirstHit = _changedDrag = false;
    _destroyTimer = 0;
    _velocityCutoffsOnBreakIndex = 0;
    _touchingTable = nullptr;
    rb->SetDrag(0);
    Object().SetActive(false);
    // A wormhole can take a ball that is still popping out, or already fading.
    Tween::KillOf(ballRenderer->Object());
    // The fade must be dead before the look is restored, or it would go on dimming the ball and
    // then call DestroyBallInstant.
    _fade.Kill();
    SetFade(0);
}

void Ball::SetMass(float mass) { rb->SetMass(MassMultiplier * mass); }

void Ball::Shoot(const Vec3& direction, float ballSpeed) {
    // The body starts from wherever the object is, so the object must be placed before this call.
    rb->SetPosition(Object().Position());
    ApplyVelocityPairToRb({direction * ballSpeed, Random().OnUnitSphere() * LaunchSpin});
    _state = BallState::Shot;
    _inPlay = true;

    // Only the renderer's child object is scaled, from 3 down to its own size, so the collider
    // keeps its size during the pop.
    ballRenderer->Object().SetLocalScale(PopOutScale);
    Tween::Scale(ballRenderer->Object(), _rendererScale, PopOutDuration).SetEase(Ease::Linear);
}

VelocityPair Ball::GetCurrentVelocityPair() const { return {rb->Velocity(), rb->AngularVelocity()}; }

void Ball::ApplyVelocityPairToRb(const VelocityPair& pair) {
    rb->SetVelocity(pair.LinearVelocity);
    rb->SetAngularVelocity(pair.AngularVelocity);
}

Table* Ball::TouchingTable() const { return _touchingTable.Get(); }

void Ball::SetTouchingTable(Table* table) { _touchingTable = table; }

bool Ball::HasSignificantMovement() const {
    if (_state == BallState::HitGround || rb->Position().z > HarmlessZ) return false;
    return HasSignificantRelativeMovement();
}

// The table's own motion at the ball's position is taken off first. A ball carried along at 5 by a
// table moving at 5 counts as still.
bool Ball::HasSignificantRelativeMovement() const {
    Vec3 velocity = rb->Velocity();
    if (const Table* table = TouchingTable())
        velocity -= table->GetCurrentMovementVector() + table->GetTangentialVelocity(rb->Position());
    return LengthSquared(velocity) > RelativeVelocityThresholdSqr;
}

void Ball::OnFrame() {
    if (!_inPlay) return;
    CheckForDragChange();
    CheckForDestroy();
}

// Applies once in a flight, and only to a ball that passes the table's end line without having hit
// anything.
void Ball::CheckForDragChange() {
    if (_state != BallState::Shot || _changedDrag) return;
    if (rb->Position().z <= ServiceLocator::Get<GameController>().TableEndLineZ()) return;
    rb->SetDrag(EndLineDrag);
    _changedDrag = true;
}

void Ball::CheckForDestroy() {
    if (_beingDestroyed) return;
    // Movement starts the wait afresh, so the ball must stay slow for the whole of it. Once it has
    // hit the ground the timer runs even while it rolls.
    if (_state != BallState::HitGround && HasSignificantRelativeMovement()) {
        _destroyTimer = 0;
    } else if (rb->Position().y > OutOfSightY) {
        DestroyBallInstant();
    } else {
        _destroyTimer += Time::DeltaTime();
        if (_destroyTimer > FarewellIn(_state).waitSeconds) DestroyBall();
    }
}

void Ball::DestroyBall() {
    // Stops CheckForDestroy from starting a second fade. The ball stays in play while it fades, so
    // its contacts still count.
    _beingDestroyed = true;
    _fade = Tween::Progress(*this, FarewellIn(_state).fadeSeconds, [this](float t) { SetFade(Clamp01(t)); });
    _fade.OnComplete([this] { DestroyBallInstant(); });
}

// At 0 the material has its starting look, which is how Recycle restores it; at 1 it is fully
// transparent, rough and without metalness.
void Ball::SetFade(float t) {
    _material->SetFloat(Opacity, Lerp(_startingOpacity, 0.0f, t));
    _material->SetFloat(SpecularRoughness, Lerp(_startingSpecularRoughness, 1.0f, t));
    _material->SetFloat(Metalness, Lerp(_startingMetalness, 0.0f, t));
}

void Ball::DestroyBallInstant() {
    // Once Recycle has cleared _inPlay, a late call does nothing, so the cannon isn't told twice
    // about one flight.
    if (_inPlay) _cannon->OnBallDestroyed(*this);
}

}  // namespace zb
