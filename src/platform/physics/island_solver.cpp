#include "platform/physics/island_solver.h"

#include <span>

#include "platform/physics/actor.h"

namespace zb {
namespace {

/// For a new pile's first step, which has no impulses of an earlier one to start from.
constexpr int ColdIterations = 400;
/// Iterating ends early once no contact's velocity changes by more than this.
constexpr float SettledVelocity = 1e-4f;

int IterationsFor(std::span<btCollisionObject* const> island) {
    int iterations = 1;
    for (const btCollisionObject* body : island) {
        const Actor& actor = Actor::Of(body);
        iterations = std::max({iterations, actor.settings.iterations, actor.isFresh ? ColdIterations : 0});
    }
    return iterations;
}

}  // namespace

IslandSolver::Row::Row(const btSolverConstraint& source, const btAlignedObjectArray<btSolverBody>& bodies)
    : direction(Pack(source.m_contactNormal1)),
      armA(Pack(source.m_relpos1CrossNormal)),
      armB(Pack(source.m_relpos2CrossNormal)),
      turnA(Pack(source.m_angularComponentA)),
      turnB(Pack(source.m_angularComponentB)),
      inverseMassA(bodies[source.m_solverBodyIdA].m_invMass.x()),
      inverseMassB(bodies[source.m_solverBodyIdB].m_invMass.x()),
      effectiveMass(source.m_jacDiagABInv),
      inverseEffectiveMass(1 / effectiveMass),
      target(source.m_rhs),
      impulse(source.m_appliedImpulse),
      a(source.m_solverBodyIdA),
      b(source.m_solverBodyIdB) {}

inline float IslandSolver::Row::Solve(Motion* motions, float least, float most) {
    Motion &first = motions[a], &second = motions[b];
    const Lanes speed =
        direction * (first.linear - second.linear) + (armA * first.angular + armB * second.angular);
    const float wanted = impulse + target - (speed[0] + speed[1] + speed[2]) * effectiveMass;
    const float total = std::min(std::max(wanted, least), most), change = total - impulse;
    if (change == 0) return 0;
    impulse = total;
    first.linear += direction * inverseMassA * change;
    first.angular += turnA * change;
    second.linear -= direction * inverseMassB * change;
    second.angular += turnB * change;
    return std::abs(change) * inverseEffectiveMass;
}

btScalar IslandSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                                         btPersistentManifold**, int, btTypedConstraint**,
                                                         int, const btContactSolverInfo&, btIDebugDraw*) {
    if (m_tmpSolverContactConstraintPool.size() == 0) return 0;
    const int iterations = IterationsFor({bodies, static_cast<std::size_t>(bodyCount)});
    SolveOverlaps(iterations);
    SolveVelocities(iterations);
    return 0;
}

/// Finds the push that parts overlapping bodies. It moves them without adding to their velocities.
void IslandSolver::SolveOverlaps(int iterations) {
    _overlaps.clear();
    _overlaps.reserve(_contacts.capacity());
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& source = m_tmpSolverContactConstraintPool[i];
        if (source.m_rhsPenetration == 0) continue;
        Row& row = _overlaps.emplace_back(source, m_tmpSolverBodyPool);
        row.target = source.m_rhsPenetration;
        row.impulse = 0;
    }
    LoadMotions(&btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity);
    for (float change = INFINITY; iterations > 0 && change > SettledVelocity; --iterations) {
        change = 0;
        for (Row& row : _overlaps) change = std::max(change, row.Solve(_motions.data(), 0, INFINITY));
    }
    StoreMotions(&btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity);
}

void IslandSolver::SolveVelocities(int iterations) {
    auto &normals = m_tmpSolverContactConstraintPool, &tangents = m_tmpSolverContactFrictionConstraintPool;
    _contacts.clear();
    for (int i = 0; i < normals.size(); ++i)
        _contacts.push_back(
            {{normals[i], m_tmpSolverBodyPool}, {tangents[i], m_tmpSolverBodyPool}, tangents[i].m_friction});
    LoadMotions(&btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity);
    for (float change = INFINITY; iterations > 0 && change > SettledVelocity; --iterations) {
        change = 0;
        for (auto& [normal, tangent, friction] : _contacts) {
            change = std::max(change, normal.Solve(_motions.data(), 0, INFINITY));
            if (const float grip = friction * normal.impulse; grip > 0 || tangent.impulse != 0)
                change = std::max(change, tangent.Solve(_motions.data(), -grip, grip));
        }
    }
    StoreMotions(&btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity);
    for (int i = 0; i < normals.size(); ++i)
        normals[i].m_appliedImpulse = _contacts[static_cast<std::size_t>(i)].normal.impulse;
}

void IslandSolver::LoadMotions(btVector3 btSolverBody::*linear, btVector3 btSolverBody::*angular) {
    _motions.clear();
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i)
        _motions.push_back({Pack(m_tmpSolverBodyPool[i].*linear), Pack(m_tmpSolverBodyPool[i].*angular)});
}

void IslandSolver::StoreMotions(btVector3 btSolverBody::*linear, btVector3 btSolverBody::*angular) {
    for (int i = 0; const Motion& motion : _motions) {
        btSolverBody& body = m_tmpSolverBodyPool[i++];
        body.*linear = Unpack(motion.linear);
        body.*angular = Unpack(motion.angular);
    }
}

}  // namespace zb
