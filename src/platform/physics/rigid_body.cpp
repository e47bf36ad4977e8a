/*
 * Gives game code its handle on a simulated body, while the state itself lives in an Actor that is
 * made on first use. Enabling brings the actor into the world and disabling takes it out, and both
 * then reattach the colliders that belong to this body. Most setters store a setting on the actor,
 * and some also refit or wake it. Kinematic bodies take a separate path: their velocities and
 * targets are plain fields of the actor, not Bullet's own.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/actor.h"

namespace zb {

RigidBody::RigidBody() = default;
// Defined here because destroying the unique_ptr needs the complete Actor, which the header only
// declares.
RigidBody::~RigidBody() = default;

// Made on demand, so that even const getters work before the body is first enabled.
Actor& RigidBody::GetActor() const {
    if (!_actor) _actor = std::make_unique<Actor>(const_cast<RigidBody&>(*this));
    return *_actor;
}

void RigidBody::OnEnable() {
    GetActor().Enter();
    ReattachColliders();
}

void RigidBody::OnDisable() {
    // Comes first, so that the object is left at its latest pose and not at one between two steps.
    GetActor().Show(1);
    GetActor().Leave();
    Object().SetOwnsWorldPose(false);
    ReattachColliders();
}

void RigidBody::ReattachColliders() {
    // The search also finds colliders that belong to another body further down; those are left
    // alone.
    for (Collider* collider : Object().FindAllInChildren<Collider>())
        if (collider->Body() == this) collider->Reattach();
}

Vec3 RigidBody::Position() const { return GetActor().TruePose().position; }
Quat RigidBody::Rotation() const { return GetActor().TruePose().rotation; }
void RigidBody::SetPosition(const Vec3& position) { GetActor().Teleport(position); }
void RigidBody::SetRotation(const Quat& rotation) { GetActor().Teleport(rotation); }

void RigidBody::MovePosition(const Vec3& position) {
    if (!IsKinematic()) return SetPosition(position);
    // Only records the target. Position and rotation have separate targets, so one can be driven
    // without the other.
    GetActor().targetPosition = position;
}

void RigidBody::MoveRotation(const Quat& rotation) {
    if (!IsKinematic()) return SetRotation(rotation);
    GetActor().targetRotation = glm::normalize(rotation);
}

Vec3 RigidBody::Velocity() const {
    const Actor& actor = GetActor();
    return actor.IsKinematic() ? actor.kinematicVelocity : FromBullet(actor.getLinearVelocity());
}

// A kinematic body just remembers the value and isn't woken.
void RigidBody::SetVelocity(const Vec3& velocity) {
    Actor& actor = GetActor();
    if (actor.IsKinematic()) {
        actor.kinematicVelocity = velocity;
        return;
    }
    actor.setLinearVelocity(ToBullet(velocity));
    actor.isFresh = false;
    actor.Wake();
}

Vec3 RigidBody::AngularVelocity() const {
    const Actor& actor = GetActor();
    return actor.IsKinematic() ? actor.kinematicSpin : FromBullet(actor.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    Actor& actor = GetActor();
    if (actor.IsKinematic()) {
        actor.kinematicSpin = velocity;
        return;
    }
    actor.setAngularVelocity(ToBullet(velocity));
    actor.Wake();
}

// Force and Acceleration gather in Bullet and change the velocity when the step is simulated; the
// other two change it at once. With a mass of 2 and a force of 10, Impulse adds 5 to the velocity,
// VelocityChange adds 10, and Acceleration applies a force of 20.
void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (IsKinematic()) return;
    switch (mode) {
        case ForceMode::Force: GetActor().applyCentralForce(ToBullet(force)); break;
        case ForceMode::Acceleration: GetActor().applyCentralForce(ToBullet(force * Mass())); break;
        case ForceMode::Impulse: SetVelocity(Velocity() + force / Mass()); break;
        case ForceMode::VelocityChange: SetVelocity(Velocity() + force); break;
    }
    // Force and Acceleration don't go through SetVelocity, so they need this to rouse a sleeping
    // body.
    WakeUp();
}

float RigidBody::Mass() const { return GetActor().settings.mass; }

void RigidBody::SetMass(float mass) {
    constexpr float SmallestMass = 1e-4f;
    // The floor keeps the division by mass in AddForce finite, even for a mass of zero or less.
    GetActor().settings.mass = std::max(mass, SmallestMass);
    GetActor().Refit();
}

float RigidBody::Drag() const { return GetActor().settings.drag; }
void RigidBody::SetDrag(float drag) { GetActor().settings.drag = drag; }
float RigidBody::AngularDrag() const { return GetActor().settings.angularDrag; }
void RigidBody::SetAngularDrag(float drag) { GetActor().settings.angularDrag = drag; }

void RigidBody::SetUseGravity(bool useGravity) {
    GetActor().settings.usesGravity = useGravity;
    // A sleeping body isn't moved by the simulation, so without this it would stay put after
    // gravity is switched on.
    WakeUp();
}

bool RigidBody::IsKinematic() const { return GetActor().IsKinematic(); }
void RigidBody::SetKinematic(bool isKinematic) { GetActor().SetKinematic(isKinematic); }
void RigidBody::SetDetectCollisions(bool detect) { GetActor().settings.detectsCollisions = detect; }

void RigidBody::SetContinuous(bool continuous) {
    GetActor().settings.continuous = continuous;
    GetActor().Refit();
}

int RigidBody::SolverIterations() const { return GetActor().settings.iterations; }
void RigidBody::SetSolverIterations(int iterations) { GetActor().settings.iterations = iterations; }
int RigidBody::SolverVelocityIterations() const { return GetActor().settings.velocityIterations; }
void RigidBody::SetSolverVelocityIterations(int iterations) {
    GetActor().settings.velocityIterations = iterations;
}

// A body that is only about to fall asleep still counts as active in Bullet.
bool RigidBody::IsSleeping() const { return !GetActor().isActive(); }
void RigidBody::WakeUp() { GetActor().Wake(); }

}  // namespace zb
