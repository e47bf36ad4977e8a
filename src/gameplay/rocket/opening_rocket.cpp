/*
 * Flies a rocket through one coroutine: rise, hover, chase, explosion, trail fade and removal.
 * BeginFlight resets the state and starts it; the target is requested after the hover, and its
 * position is read again on every step of the chase. The rocket is drawn over the interface until
 * the chase begins. _completed marks the end of a flight, whether by arrival or cancellation, and
 * whichever sets it first decides how the object goes. _spinOffset carries the roll from one leg
 * to the next.
 */
#include "gameplay/rocket/opening_rocket.h"

#include "foundation/haptics/haptic_manager.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/boom.h"
#include "gameplay/scenery/camera_helper.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/particle_controller.h"
#include "platform/animation/ease.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"

namespace zb {
namespace {

constexpr int OverlayRenderQueue = 3500;
constexpr int OverlaySortingOrder = 80;

/// The rise runs sideways first, and climbs this much at its end.
constexpr float FinalClimb = 2.5f;
constexpr float SyncDelayPerRocket = 0.1f;
constexpr float TrailFadeSeconds = 0.5f;
constexpr float ExplosionTowardsCamera = 2;
constexpr float DegenerateSqr = 1e-8f;

/// Keeps a tunable that divides or scales above zero.
float Positive(float tunable) { return std::max(tunable, 0.0001f); }

Quat SpinThisFrame(float degreesPerSecond) {
    return AngleAxis(degreesPerSecond * Time::DeltaTime(), axis::Up);
}

}  // namespace

void OpeningRocket::BeginFlight(int index, int totalCount, TargetSelector targetSelector) {
    DrawOverInterface();
    _place = FormationPlace::Of(index, totalCount);
    _targetSelector = std::move(targetSelector);
    _targetObject = nullptr;
    const BezierPath rise{_place.start, _place.hover - axis::Up * FinalClimb, _place.hover};
    // With syncing on, the first of three rockets has two after it and hovers 0.7 + 2 * 0.1 = 0.9
    // seconds at the default wait, the last one 0.7.
    const auto laterRockets = static_cast<float>(ShouldRocketsSync ? totalCount - 1 - index : 0);

    // An earlier flight has to stop before its state is reset, or two routines would move the same
    // object.
    _flightRoutine.Stop();
    _completed = false;
    _spinOffset = Quat();
    Object().SetLocalScale(1);
    Object().SetPosition(_place.start);
    Object().SetRotation(RotationWithUpAlong(rise.TangentAt(0)));
    _flightRoutine =
        StartRoutine(FlightRoutine(rise, WaitAfterQuadraticSeconds + laterRockets * SyncDelayPerRocket));
}

void OpeningRocket::Abort() {
    // After an arrival the routine still has to fade the trail and destroy the object, so it must
    // not be stopped here.
    if (_completed) return;
    _flightRoutine.Stop();
    CancelFlightWithoutExplode();
}

void OpeningRocket::DrawOverInterface() {
    // Without this, a second flight begun before the chase would record the overlay values as the
    // originals.
    RestoreRenderState();
    const auto lift = [this](Renderer& renderer) {
        Material& material = *renderer.OwnMaterial();
        _originalRenderStates.push_back(
            {renderer, material.RenderQueue(), renderer.SortingLayerName(), renderer.SortingOrder()});
        material.SetRenderQueue(OverlayRenderQueue);
        renderer.SetSortingLayerName("UI");
        renderer.SetSortingOrder(OverlaySortingOrder);
    };
    for (const auto& part : rendererParts) lift(*part);
    for (const auto& system : flyParticles) lift(*system);
    for (const auto& system : starParticles) lift(*system);
}

void OpeningRocket::RestoreRenderState() {
    // The exchange empties the list, so a repeated call restores nothing twice.
    for (const RenderState& state : std::exchange(_originalRenderStates, {})) {
        state.renderer->OwnMaterial()->SetRenderQueue(state.renderQueue);
        state.renderer->SetSortingLayerName(state.sortingLayerName);
        state.renderer->SetSortingOrder(state.sortingOrder);
    }
}

// The path is taken by value because the one in BeginFlight is a local, which is gone while this
// routine is still waiting.
Routine OpeningRocket::FlightRoutine(BezierPath rise, float hoverDuration) {
    PlaySound(AudioType::RocketIntro);
    co_await Rise(rise);
    const Vec3 angles = EulerAngles(Object().Rotation());
    Object().SetRotation(Euler(angles.x, angles.y, 0));
    co_await Hover(hoverDuration);

    PlaySound(AudioType::RocketFlight);
    RestoreRenderState();
    _targetObject = _targetSelector ? _targetSelector() : nullptr;
    // The cancellation destroys the object, so nothing after it may run.
    if (!HasTarget()) co_return CancelFlightWithoutExplode();
    // The order matters: the shape offsets depend on the target point, and the chase path on both
    // the offsets and the start.
    _targetPoint = TargetPoint();
    CacheQuarticShapeOffsets();
    // The hover has sunk the rocket below its formation place, so the chase starts from where it
    // really is and does not jump.
    _quarticSegmentStart = Object().Position();
    HapticManager::PlayCustom();
    co_await Chase();
    // The target vanished on the way, and the chase has already cancelled the flight.
    if (_completed) co_return;

    Object().SetRotation(RotationWithUpAlong(ChasePath().TangentAt(1)));
    ArriveAndExplode();
    // The body disappears at once, but the object lives on for the fade so that particles already
    // in the air can die out.
    rocketVisual->SetActive(false);
    for (const auto& system : starParticles) system->Stop();
    for (const auto& system : flyParticles) system->Stop();
    co_await Seconds(TrailFadeSeconds);
    Object().Destroy();
}

Routine OpeningRocket::Rise(BezierPath path) {
    const float duration = Positive(quadraticLegDuration);
    for (float elapsed = 0; elapsed < duration;) {
        // Capping the time makes the last step land exactly on the end of the path, at full scale,
        // however long the frame was.
        elapsed = std::min(elapsed + Time::DeltaTime(), duration);
        PlaceOnPath(path, elapsed / duration, quadraticRotateSpeed);
        Object().SetLocalScale(Lerp(1.0f, Positive(peakScale), elapsed / duration));
        co_await NextFrame();
    }
}

Routine OpeningRocket::Hover(float duration) {
    const Vec3 start = Object().Position();
    // A wait of zero or less skips the loop, so the division by duration below is never by zero.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        // smoothstep stays at 1 past its upper edge, so the rocket sinks once and remains down.
        // With the defaults it is 0.1 units down after 0.35 seconds and 0.2 after 0.7.
        const float sunk = glm::smoothstep(0.0f, Positive(bobDescentDuration), elapsed);
        Object().SetPosition(start - axis::Up * (waitBobOffset * sunk));

        const float slowed = Eased(Ease::OutQuad, elapsed / duration);
        const Quat spin = SpinThisFrame(Lerp(waitRotateSpeedStart, waitRotateSpeedEnd, slowed));
        // The chase rebuilds its rotation from the heading and this offset, so the turns made
        // while hovering are added here too.
        _spinOffset = _spinOffset * spin;
        Object().SetRotation(Object().Rotation() * spin);
        co_await NextFrame();
    }
}

Routine OpeningRocket::Chase() {
    for (const auto& system : flyParticles) system->Play();
    const float duration = Positive(quarticLegDuration);
    for (float elapsed = 0; elapsed < duration;) {
        if (!HasTarget()) co_return CancelFlightWithoutExplode();
        _targetPoint = TargetPoint();
        elapsed = std::min(elapsed + Time::DeltaTime(), duration);
        PlaceOnPath(ChasePath(), elapsed / duration, quarticRotateSpeed);
        Object().SetLocalScale(Lerp(Positive(peakScale), 1.0f, elapsed / duration));
        // The limit is squared: 0.25 means half a unit. At full duration the path ends on the
        // target itself, so a chase that was not cancelled ends here at the latest.
        if (LengthSquared(Object().Position() - _targetPoint) <= HitProximitySqr) co_return;
        co_await NextFrame();
    }
}

void OpeningRocket::PlaceOnPath(const BezierPath& path, float fraction, float spinSpeed) {
    const float u = path.ConstantSpeedParameter(fraction);
    const Vec3 travel = path.TangentAt(u);
    // Where the curve has no usable direction, the current rotation stands in for the heading.
    const Quat heading =
        LengthSquared(travel) > DegenerateSqr ? RotationWithUpAlong(travel) : Object().Rotation();
    _spinOffset = _spinOffset * SpinThisFrame(spinSpeed);
    Object().SetPosition(path.PointAt(u));
    // The spin is applied on the right, about the rocket's own up axis, so it rolls without
    // turning the nose off the path.
    Object().SetRotation(heading * _spinOffset);
}

Quat OpeningRocket::RotationWithUpAlong(const Vec3& travel) {
    const Vec3 up = Normalized(travel);
    if (LengthSquared(up) < DegenerateSqr) return {};
    // A reference almost parallel to the nose would make the cross product vanish, so a steep z
    // direction switches to another axis. The double cross product then gives a forward at right
    // angles to the nose.
    const Vec3 reference = std::abs(up.z) > 0.9f ? axis::Right : axis::Forward;
    return LookRotation(Normalized(glm::cross(glm::cross(reference, up), up)), up);
}

// An object already on its way out counts as gone, even while the handle still reaches it.
bool OpeningRocket::HasTarget() const { return _targetObject && !_targetObject->BeingDestroyed(); }

Vec3 OpeningRocket::TargetPoint() const {
    const auto& mesh = _targetObject->meshRenderer;
    return mesh ? mesh->WorldBounds().Center() : _targetObject->Object().Position();
}

// Draws the random part of the curve once per chase. ChasePath is rebuilt on every step, and fresh
// draws there would make the rocket jitter.
void OpeningRocket::CacheQuarticShapeOffsets() {
    const Vec3& target = _targetPoint;
    _quarticTargetIsRight = target.x >= _place.hover.x;
    _quarticP2XOffset = Random().Range(1, 3) * (_quarticTargetIsRight ? 1.0f : -1.0f);

    // A target near the picture's edge is approached from the inside, and a low one never from far below.
    const bool fromLeft = (std::abs(target.x) > 2.5f) == _quarticTargetIsRight;
    // A target at x = 3, right of the hover, gets an offset of -4 to -2 and is approached from the
    // left; one at x = 1 gets 2 to 4.
    _quarticP3OffsetX = fromLeft ? Random().Range(-4, -2) : Random().Range(2, 4);
    if (Random().Value() > 0.5f)
        _quarticP3OffsetY = Random().Range(4, 8);
    else if (target.y <= 3)
        _quarticP3OffsetY = Random().Range(-2, 0);
    else
        _quarticP3OffsetY = target.y <= 4 ? Random().Range(-4, -2) : Random().Range(-8, -4);
}

// The start and the offsets stay fixed while the other points follow the target, so the curve
// bends smoothly after a moving object.
BezierPath OpeningRocket::ChasePath() const {
    const Vec3& target = _targetPoint;
    const Vec3& hover = _place.hover;
    // A target at x = 2 on the right gives -(1 + 2) = -3, so the rocket first swings out to the
    // left.
    const float swing = (target.x * 0.5f + 2) * (_quarticTargetIsRight ? -1.0f : 1.0f);
    return {_quarticSegmentStart,
            {hover.x + swing, target.y + 5, hover.z},
            {target.x + _quarticP2XOffset, target.y - 3, hover.z + 5},
            target + Vec3(_quarticP3OffsetX, _quarticP3OffsetY, -5),
            target};
}

void OpeningRocket::ArriveAndExplode() {
    if (std::exchange(_completed, true)) return;
    Object().SetLocalScale(1);
    if (!HasTarget()) return;

    const Vec3 position = Object().Position();
    // The push spreads from the struck object through its pile, so it is applied before that
    // object is destroyed.
    ApplyBoomOnHit(*_targetObject, position);
    _targetObject->DestroyByRocket();
    PlaySound(AudioType::RocketHit);
    ServiceLocator::Get<ParticleController>().PlayOnPosition(
        ParticleType::RocketExplode,
        ServiceLocator::Get<CameraHelper>().GetPointFromPointToCamera(position, ExplosionTowardsCamera));
}

void OpeningRocket::ApplyBoomOnHit(const BaseObject& hitObject, const Vec3& boomOrigin) {
    for (const auto& [node, impulse] : BoomThroughPile(hitObject, boomOrigin, FirstHitBoomPower))
        node.rb->AddForce(node.MasterObject()->ApplyRocketHitBoomMultiplier(impulse), ForceMode::Impulse);
}

void OpeningRocket::CancelFlightWithoutExplode() {
    // After an arrival this does nothing, which leaves the removal to the end of the fade.
    if (!std::exchange(_completed, true)) Object().Destroy();
}

void OpeningRocket::PlaySound(AudioType sound) const {
    if (_place.hasSound) ServiceLocator::Get<AudioHelper>().PlaySfx(sound);
}

}  // namespace zb
