/*
 * Keeps a Bullet body and a scene object in agreement, in both directions. Follow notices what
 * others did to the object, and Sync carries it into Bullet, refitting shape, mass and layer where
 * needed. Around a step, BeforeStep sets the forces or velocities and AfterStep reads the result
 * back into `_pose`. Show then writes the object's pose, between `_previous` and `_pose`, and
 * remembers it in `_shown` so that Follow doesn't take it for somebody's teleport.
 */
#include "platform/physics/actor.h"

#include "platform/core/frame_time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/world.h"

namespace zb {
namespace {

constexpr float Step = Time::FixedDeltaTime;
constexpr float SleepSpeed = 0.1f;
/// A body is swept once it travels this share of its inner radius in a step.
constexpr float SweptTravel = 0.6f;

// The angular velocity that makes the turn in one step. A quaternion and its negative are the same
// rotation; the one with w >= 0 goes the short way. For a quarter turn, sine and w are both 0.707,
// which gives 1.571 radians, divided by the step.
Vec3 SpinBetween(const Quat& from, const Quat& to) {
    Quat turn = to * glm::conjugate(from);
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, turn.w) / (sine * Step)) : Vec3(0);
}

/// Good enough for the turn of one step.
Quat Blend(const Quat& from, const Quat& to, float t) {
    // The sign is flipped when the two lie on opposite sides, or the blend would go the long way
    // round.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

// Adds up squared differences, so the limit is about 0.0001 in length. It lets rounding pass
// without a refit.
bool Differ(const btTransform& a, const btTransform& b) {
    float difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference > 1e-8f;
}

}  // namespace

Actor::Actor(SceneObject& object, RigidBody* body, bool isKinematic)
    : btRigidBody(0, nullptr, nullptr), _object(object), _body(body), _isKinematic(isKinematic) {
    // The base was built without a shape, because `_shape` didn't exist yet at that point.
    setCollisionShape(&_shape.Get());
    setSleepingThresholds(SleepSpeed, SleepSpeed);
    // BeforeStep applies the weight itself, so that `usesGravity` can decide for each body.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Actor::Actor(RigidBody& body) : Actor(body.Object(), &body, false) {}

Actor::Actor(Collider& collider, RigidBody* body) : Actor(collider.Object(), body, true) {
    SetCollider(&collider);
}

Actor::~Actor() { Leave(); }

void Actor::SetCollider(Collider* collider) {
    static std::uint32_t lastNumber = 0;
    // Out of the world before its collider changes; the next Sync inserts it again.
    World::Get().Extract(*this);
    _collider = collider;
    colliderNumber = ++lastNumber;
    Refit();
}

void Actor::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    World::Get().Extract(*this);
    // Puts the object at its true pose while the actor is still of the old kind, so that no blend
    // is left over.
    Show(1);
    _object.SetOwnsWorldPose(false);
    _isKinematic = isKinematic;
    _previous = _pose;
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
    isFresh = true;
    Refit();
}

std::optional<Layer> Actor::CollidingLayer() const {
    if (!_collider || (_body && !_body->GetActor().settings.detectsCollisions)) return std::nullopt;
    return _collider->Object().GetLayer();
}

void Actor::Enter() { World::Get().Enrol(*this); }

void Actor::Leave() {
    World::Get().Dismiss(*this);
    _previous = _pose;
    clearForces();
}

void Actor::Follow() {
    if (_seenVersion == _object.PoseVersion()) return;
    const Pose now{_object.Position(), _object.Rotation()};
    // Position and rotation are compared separately: if only one was set, the other keeps its true
    // value, not the blended one on show. Writing `_previous` as well makes the object jump there
    // without a blend across the gap.
    if (now.position != _shown.position) _pose.position = _previous.position = now.position;
    if (now.rotation != _shown.rotation) _pose.rotation = _previous.rotation = now.rotation;
    if (now != _shown) _needsPlacing = true;
    if (_collider && _collider->Object().WorldScale() != _scale) Refit();
    _shown = now;
    _seenVersion = _object.PoseVersion();
}

void Actor::FollowCollider() {
    const SceneObject& holder = _collider->Object();
    // A collider on the object itself can't move relative to it, and Follow watches its scale. One
    // on another object has to be compared anew each time.
    if (&holder == &_object && !_needsFit) return;
    btTransform offset(btMatrix3x3::getIdentity(), ToBullet(_collider->Center() * holder.WorldScale()));
    if (&holder != &_object)
        offset = ToBullet(_shown).inverseTimes(ToBullet(Pose{holder.Position(), holder.Rotation()})) * offset;
    if (Differ(offset, _offset) || holder.WorldScale() != _scale) {
        _offset = offset;
        _scale = holder.WorldScale();
        Refit();
    }
}

void Actor::Sync() {
    World& world = World::Get();
    Follow();
    if (_collider) FollowCollider();
    if (const auto layer = CollidingLayer(); layer != _layer) {
        // The layer is given on insertion, so a new one means leaving the world and coming back
        // below.
        world.Extract(*this);
        _layer = layer;
    }
    if (_needsFit || _needsPlacing) Place();
    // Without a layer a kinematic actor has nothing to do in the world, but a dynamic body still
    // has to fall and fly.
    if (!isInWorld() && (_layer || !_isKinematic)) world.Insert(*this, _layer);
}

void Actor::Place() {
    World& world = World::Get();
    // Called before the move, while the actor is still at its old place, so that what rested on it
    // there wakes.
    world.WakeAround(*this);
    // The fit comes before the transform: setCenterOfMassTransform also refreshes the world
    // inertia, which needs the new mass.
    if (std::exchange(_needsFit, false)) Fit();
    SetTransform();
    _needsPlacing = false;
    Wake();
    world.Moved(*this);
}

void Actor::Fit() {
    if (_collider) _shape.Set(_collider->GetGeometry(), _scale);
    setCollisionShape(&_shape.Get());
    const bool isTrigger = _collider && _collider->IsTrigger();
    setCollisionFlags((_isKinematic ? CF_KINEMATIC_OBJECT : 0) | (isTrigger ? CF_NO_CONTACT_RESPONSE : 0));
    FitMass();
    setCcdSweptSphereRadius(_shape.InnerRadius());
    // With an inner radius of 0.5, sweeping starts at 0.3 units in a step. Zero turns it off.
    setCcdMotionThreshold(settings.continuous && _collider ? SweptTravel * _shape.InnerRadius() : 0);
}

void Actor::FitMass() {
    // To Bullet a mass of 0 means that nothing can push it.
    const float mass = _isKinematic ? 0 : settings.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) _shape.Get().calculateLocalInertia(mass, inertia);
    setMassProps(mass, inertia);
}

const Pose& Actor::TruePose() {
    Follow();
    return _pose;
}

void Actor::Teleport(const Vec3& position) {
    Follow();
    _object.SetPosition(position);
    _pose.position = _previous.position = position;
    _needsPlacing = true;
}

void Actor::Teleport(const Quat& rotation) {
    Follow();
    _object.SetRotation(rotation);
    _pose.rotation = _previous.rotation = rotation;
    _needsPlacing = true;
}

void Actor::Show(float blend) {
    if (_showsTruePose && (blend == 1 || _previous == _pose)) return;
    // Takes in a teleport by others first; the lines below would overwrite it.
    Follow();
    _showsTruePose = blend == 1 || _previous == _pose;
    _object.SetPosition(_showsTruePose ? _pose.position : Lerp(_previous.position, _pose.position, blend));
    _object.SetRotation(_showsTruePose ? _pose.rotation : Blend(_previous.rotation, _pose.rotation, blend));
    // Read back from the object, since Follow compares exactly and a rounding difference would
    // look like a teleport.
    _shown = {_object.Position(), _object.Rotation()};
    _seenVersion = _object.PoseVersion();
}

bool Actor::BeforeStep() {
    _previous = _pose;
    if (_isKinematic) {
        PrepareMove();
    } else {
        // Not before now: until its first step a body follows its parent, as whoever places it expects.
        _object.SetOwnsWorldPose(true);
        // Sleepers get their weight too, since the step may wake them.
        if (settings.usesGravity) applyCentralForce(ToBullet(Physics::Gravity * settings.mass));
    }
    velocityBeforeStep = getLinearVelocity();
    // Taken after PrepareMove, so a kinematic actor that has just been given a target counts as
    // awake.
    _wasAsleep = !isActive();
    return isInWorld() && !_wasAsleep;
}

void Actor::PrepareMove() {
    const bool moves = targetPosition || targetRotation;
    // An actor that has lost its target but is still active goes on: it gets zero velocity and is
    // put to sleep below.
    if (!moves && !isActive()) return;
    kinematicVelocity = (targetPosition.value_or(_pose.position) - _pose.position) / Step;
    kinematicSpin = targetRotation ? SpinBetween(_pose.rotation, *targetRotation) : Vec3(0);
    // Has to be read before the new angular velocity replaces the last one.
    startsTurning = getAngularVelocity().isZero() && kinematicSpin != Vec3(0);
    // Bullet wants the velocity of the collider's centre, not of the object's origin. With a spin
    // of 2 about z and the centre 3 along x, turning adds 6 along y.
    const btVector3 arm = getCenterOfMassPosition() - ToBullet(_pose.position);
    setAngularVelocity(ToBullet(kinematicSpin));
    setLinearVelocity(ToBullet(kinematicVelocity) + getAngularVelocity().cross(arm));
    if (!isActive()) World::Get().WakeAround(*this);
    forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Actor::AfterStep() {
    clearForces();
    if (!isActive()) return;
    if (_isKinematic) {
        // A target serves for one step; taking it out here lets the actor come to rest if no new
        // one is set.
        _pose = {std::exchange(targetPosition, {}).value_or(_pose.position),
                 std::exchange(targetRotation, {}).value_or(_pose.rotation)};
        SetTransform();
    } else {
        // Woken by a neighbour, it would fall asleep again as soon as that has left, even while it tips over.
        if (_wasAsleep) Wake();
        _pose = FromBullet(getWorldTransform() * _offset.inverse());
        isFresh = false;
    }
    // Show would otherwise return early, believing that the true pose is already on view.
    _showsTruePose = false;
    Show(1);
}

}  // namespace zb
