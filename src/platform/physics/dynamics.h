#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>

#include "platform/physics/carrying.h"
#include "platform/physics/island_solver.h"
#include "platform/physics/patch_algorithm.h"

namespace zb {

/// What Bullet's world is made of, which must exist before it does.
struct DynamicsParts {
    DynamicsParts();

    PatchAlgorithm::Factory patches;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    IslandSolver solver;
};

/// Bullet's world, tuned for piles that stand dead still. Every object in it is an Actor.
class Dynamics final : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    explicit Dynamics(btNearCallback nearCallback);

    /// Leaves gravity and the moving of kinematic bodies to the caller.
    void Step();
    /// Forgets the past, so that what comes next doesn't depend on it. Only while the world is empty.
    void Reset();

    std::span<btPersistentManifold* const> Manifolds();
    /// Those of the manifolds that the last step made for fast bodies, ahead of their hits. Their first body
    /// is the fast one.
    std::span<btPersistentManifold* const> SweptManifolds() const;

private:
    void predictUnconstraintMotion(btScalar step) override;
    void solveConstraints(btContactSolverInfo& info) override;
    void integrateTransforms(btScalar step) override;
    std::span<btRigidBody* const> Simulated() const;

    Carrying _carrying;
};

}  // namespace zb
