#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace zb {

/// Solves the contacts of one island of touching bodies, with the most iterations that one of them asks for:
/// its overlaps in as many as the most solver iterations, its velocities in the most velocity iterations.
///
/// Bullet sets the equations up and applies the result. The iterations, which are most of a step's time, run
/// here on packed copies, four numbers at a time.
///
/// Friction acts in one direction, that of the slip, because a second one makes tall columns sway. Only a
/// pile on a slope gets both: with one it creeps downhill.
class IslandSolver final : public btSequentialImpulseConstraintSolver {
private:
    /// x, y, z and a zero.
    using Lanes = float __attribute__((vector_size(16)));

    /// What the impulses so far have added to a body's velocities.
    struct Motion {
        Lanes linear, angular;
    };

    /// One direction in which two bodies push each other at one point.
    struct Row {
        Row(const btSolverConstraint& source, const btAlignedObjectArray<btSolverBody>& bodies);

        /// Corrects the impulse, within the limits, and gives the change of velocity that this made.
        float Solve(Motion* motions, float least, float most);
        /// The same for friction, which holds either way.
        float Grip(Motion* motions, float most);

        Lanes direction, armA, armB;
        /// The spin that a unit of impulse gives each body.
        Lanes turnA, turnB;
        float inverseMassA, inverseMassB;
        float effectiveMass, inverseEffectiveMass;
        float target, impulse;
        int a, b;
    };

    struct Contact {
        Row normal, tangent;
        float friction;
    };

    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                        int manifoldCount, btTypedConstraint** joints, int jointCount,
                        const btContactSolverInfo& info, btIDebugDraw* drawer,
                        btDispatcher* dispatcher) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold**, int, btTypedConstraint**, int,
                                               const btContactSolverInfo&, btIDebugDraw*) override;
    void SolveOverlaps(int iterations);
    void LoadContacts();
    void SolveVelocities(int iterations);
    void LoadMotions(btVector3 btSolverBody::*linear, btVector3 btSolverBody::*angular);
    void StoreMotions(btVector3 btSolverBody::*linear, btVector3 btSolverBody::*angular);
    static Lanes Pack(const btVector3& v) { return Lanes{v.x(), v.y(), v.z(), 0}; }
    static btVector3 Unpack(Lanes v) { return {v[0], v[1], v[2]}; }

    std::vector<Motion> _motions;
    std::vector<Row> _overlaps;
    std::vector<Contact> _contacts;
    /// On a slope, each contact's second friction direction.
    std::vector<Row> _crossTangents;
};

}  // namespace zb
