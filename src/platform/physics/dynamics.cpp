/*
 * Runs Bullet's world one fixed step at a time, with its own rules for drag, friction, bounciness
 * and spin. Within a step, Bullet calls the three overrides in order: drag and prediction first,
 * then the solving of contacts, then the moving of bodies. Carrying acts on both sides of that,
 * just before the solver and just after the move. Material lookups and drag go through Actor::Of,
 * so a plain Bullet object in this world would break them.
 */
#include "platform/physics/dynamics.h"

#include "platform/core/frame_time.h"
#include "platform/physics/actor.h"

namespace zb {
namespace {

constexpr float SecondsUntilSleep = 0.5f;
/// In radians per second. A glancing shot would spin a can into a blur.
constexpr float FastestSpin = 20;

template <class T>
std::span<T const> SpanOf(const btAlignedObjectArray<T>& array) {
    return {array.size() > 0 ? &array[0] : nullptr, static_cast<std::size_t>(array.size())};
}

const PhysicsMaterial& MaterialOf(const btCollisionObject* object) {
    return Actor::Of(object).GetCollider()->GetMaterial();
}

btScalar CombineFriction(const btCollisionObject* first, const btCollisionObject* second) {
    const PhysicsMaterial &a = MaterialOf(first), &b = MaterialOf(second);
    // The enum's order decides: 0.6 with Average against 0.2 with Minimum gives 0.2, while two
    // Averages give 0.4.
    return std::max(a.frictionCombine, b.frictionCombine) == FrictionCombine::Minimum
               ? std::min(a.dynamicFriction, b.dynamicFriction)
               : (a.dynamicFriction + b.dynamicFriction) / 2;
}

btScalar CombineBounciness(const btCollisionObject* first, const btCollisionObject* second) {
    return (MaterialOf(first).bounciness + MaterialOf(second).bounciness) / 2;
}

/// A sweep puts its contact at the fast body's centre. Friction there can't set a ball spinning, and would
/// stop it dead on any edge that it grazes.
void MoveToSurface(btPersistentManifold& swept) {
    btManifoldPoint& point = swept.getContactPoint(0);
    // The normal points towards the fast body, so going back along it by the radius leads from the
    // centre to the surface. Both points shift equally, which leaves their distance as it was.
    const btVector3 toSurface = point.m_normalWorldOnB * -swept.getBody0()->getCcdSweptSphereRadius();
    point.m_positionWorldOnA += toSurface;
    point.m_positionWorldOnB += toSurface;
}

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 2048;
    return info;
}

}  // namespace

DynamicsParts::DynamicsParts() : configuration(PoolSizes()), dispatcher(&configuration) {
    for (const int a : PatchAlgorithm::ShapeTypes)
        for (const int b : PatchAlgorithm::ShapeTypes) dispatcher.registerCollisionCreateFunc(a, b, &patches);
}

Dynamics::Dynamics(btNearCallback nearCallback)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    dispatcher.setNearCallback(nearCallback);
    // Bullet now refreshes the bounds of active objects only, so whatever moves a sleeping one
    // must update its bounds too.
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_timeStep = Time::FixedDeltaTime;
    info.m_warmstartingFactor = 1;
    info.m_splitImpulsePenetrationThreshold = 1;  // Resolving an overlap never adds velocity.
    info.m_erp2 = 0.6f;  // Any softer, and a tall column on a moving table sways until it falls.
    info.m_minimumSolverBatchSize = 1;  // One island at a time.
    // This and the two callbacks are Bullet globals, shared by all its worlds in the process.
    gDeactivationTime = SecondsUntilSleep;
    gCalculateCombinedFrictionCallback = CombineFriction;
    gCalculateCombinedRestitutionCallback = CombineBounciness;
}

// Bypasses stepSimulation, which would also clear the accumulated forces afterwards.
void Dynamics::Step() { internalSingleStepSimulation(Time::FixedDeltaTime); }

void Dynamics::Reset() {
    // Swept manifolds otherwise live on until the next step replaces them.
    releasePredictiveContacts();
    broadphase.resetPool(&dispatcher);
    solver.reset();
}

std::span<btPersistentManifold* const> Dynamics::Manifolds() {
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

std::span<btPersistentManifold* const> Dynamics::SweptManifolds() const {
    return SpanOf(m_predictiveManifolds);
}

std::span<btRigidBody* const> Dynamics::Simulated() const { return SpanOf(m_nonStaticRigidBodies); }

void Dynamics::predictUnconstraintMotion(btScalar step) {
    for (btRigidBody* body : Simulated()) {
        if (!body->isActive()) continue;
        const Actor::Settings& settings = Actor::Of(body).settings;
        // At a step of 0.02, a drag of 2 keeps 0.96 of the velocity. The clamp makes a huge drag
        // stop the body rather than reverse it.
        body->setLinearVelocity(body->getLinearVelocity() * Clamp01(1 - settings.drag * step));
        body->setAngularVelocity(body->getAngularVelocity() * Clamp01(1 - settings.angularDrag * step));
        body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
    }
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
    // Bullet builds its equations from these positions, so they must be moved before the base
    // call.
    for (btPersistentManifold* swept : SweptManifolds()) MoveToSurface(*swept);
    _carrying.BeforeSolving(Manifolds());
    btDiscreteDynamicsWorld::solveConstraints(info);
}

void Dynamics::integrateTransforms(btScalar step) {
    // The cap comes after solving, which can add spin, and before the velocities become poses. A
    // spin of 30 drops to 20 about the same axis.
    for (btRigidBody* body : Simulated())
        if (const btVector3& spin = body->getAngularVelocity(); spin.length2() > FastestSpin * FastestSpin)
            body->setAngularVelocity(spin.normalized() * FastestSpin);
    btDiscreteDynamicsWorld::integrateTransforms(step);
    _carrying.AfterMoving();
}

}  // namespace zb
