/*
 * Replaces the iterations of Bullet's sequential impulse solver for one island at a time. The base
 * class fills its pools of bodies and constraints, then calls back into the iterations here, which
 * copy those pools into packed rows and motions, solve them and store the results for Bullet to
 * apply. Overlaps and velocities are solved apart, on separate pairs of body fields, so that
 * pushing bodies out of each other adds no speed. Rows refer to bodies by their index in Bullet's
 * pool, so the motions must keep its order. Only contacts are iterated, not joints.
 */
#include "platform/physics/island_solver.h"

#include <span>

#include "platform/physics/actor.h"

namespace zb {
namespace {

/// For a new pile's first step, which has no impulses of an earlier one to start from.
constexpr int ColdIterations = 400;
/// Iterating ends early once no contact's velocity changes by more than this.
constexpr float SettledVelocity = 1e-4f;

/// How often each of the two passes goes over the island's contacts.
struct Iterations {
    // Both start at 1, so an island gets at least one pass of each kind whatever its settings say.
    int overlaps = 1, velocities = 1;
};

Iterations IterationsFor(std::span<btCollisionObject* const> island) {
    Iterations most;
    for (const btCollisionObject* body : island) {
        const Actor& actor = Actor::Of(body);
        const int cold = actor.isFresh ? ColdIterations : 0;
        // The two maxima are independent: bodies that ask for 10 and 1, and for 6 and 8, give 10
        // and 8. One fresh body raises both to at least 400 for its whole island.
        most.overlaps = std::max({most.overlaps, actor.settings.iterations, cold});
        most.velocities = std::max({most.velocities, actor.settings.velocityIterations, cold});
    }
    return most;
}

/// Whether one of the two is a platform that is out of level, and the other lies on its top.
bool IsOnSlope(const btPersistentManifold* manifold) {
    // These are cosines. A platform counts as sloping between about 0.8 and 45 degrees of tilt,
    // and the contact normal must be within about 2.6 degrees of its up axis.
    constexpr float Level = 0.9999f, Steep = 0.7f, Flush = 0.999f;
    if (manifold->getNumContacts() == 0) return false;
    const btCollisionObject* platform =
        manifold->getBody0()->isKinematicObject() ? manifold->getBody0() : manifold->getBody1();
    const btVector3 up = platform->getWorldTransform().getBasis().getColumn(1);
    // The contact normal points towards the first body, and the platform may be either one, hence
    // the absolute value.
    return platform->isKinematicObject() && up.y() > Steep && up.y() < Level &&
           std::abs(up.dot(manifold->getContactPoint(0).m_normalWorldOnB)) > Flush;
}

}  // namespace

// Bullet has already multiplied `m_rhs` by the effective mass, so `target` is an impulse, not a
// velocity. `effectiveMass` must stay declared before its inverse, which is computed from it.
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

// Limits the running total rather than the single correction, so a later pass can take back what
// an earlier one gave too much. With an effective mass of 2, an impulse of 1, a target of 4 and a
// speed of 3, the wanted total is 1 + 4 - 6 = -1. A least of 0 makes that 0, so the change is -1
// and the result 0.5.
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

inline float IslandSolver::Row::Grip(Motion* motions, float most) {
    // A limit of zero still needs solving while some impulse is left, because that has to be taken
    // back out of the motions. With neither there is nothing to do.
    return most > 0 || impulse != 0 ? Solve(motions, -most, most) : 0;
}

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** joints, int jointCount,
                                  const btContactSolverInfo& info, btIDebugDraw* drawer,
                                  btDispatcher* dispatcher) {
    // The flag goes into a copy, as the caller's settings serve the other islands too.
    btContactSolverInfo islandInfo = info;
    if (std::any_of(manifolds, manifolds + manifoldCount, IsOnSlope))
        islandInfo.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return btSequentialImpulseConstraintSolver::solveGroup(
        bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, islandInfo, drawer, dispatcher);
}

btScalar IslandSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                                         btPersistentManifold**, int, btTypedConstraint**,
                                                         int, const btContactSolverInfo&, btIDebugDraw*) {
    if (m_tmpSolverContactConstraintPool.size() == 0) return 0;
    const auto [overlaps, velocities] = IterationsFor({bodies, static_cast<std::size_t>(bodyCount)});
    SolveOverlaps(overlaps);
    SolveVelocities(velocities);
    return 0;
}

/// Finds the push that parts overlapping bodies. It moves them without adding to their velocities.
void IslandSolver::SolveOverlaps(int iterations) {
    _overlaps.clear();
    _overlaps.reserve(_contacts.capacity());
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& source = m_tmpSolverContactConstraintPool[i];
        // Bullet leaves this at zero for a contact that has no overlap to correct.
        if (source.m_rhsPenetration == 0) continue;
        Row& row = _overlaps.emplace_back(source, m_tmpSolverBodyPool);
        // The row was built for the velocity pass. Here it needs the overlap's target, and it
        // starts from zero because the push has no impulse from an earlier step.
        row.target = source.m_rhsPenetration;
        row.impulse = 0;
    }
    LoadMotions(&btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity);
    // Each row sees the changes of those before it, so a push travels through a pile within a
    // pass. The infinite start lets the first pass run.
    for (float change = INFINITY; iterations > 0 && change > SettledVelocity; --iterations) {
        change = 0;
        for (Row& row : _overlaps) change = std::max(change, row.Solve(_motions.data(), 0, INFINITY));
    }
    StoreMotions(&btSolverBody::m_pushVelocity, &btSolverBody::m_turnVelocity);
}

void IslandSolver::LoadContacts() {
    const auto &normals = m_tmpSolverContactConstraintPool,
               &tangents = m_tmpSolverContactFrictionConstraintPool;
    _contacts.clear();
    _crossTangents.clear();
    for (int i = 0; i < normals.size(); ++i) {
        // With two directions, a contact's tangents lie side by side: contact 2 finds its own at 4
        // and 5. The second one then goes to `_crossTangents` at the contact's own index, which
        // SolveVelocities relies on.
        const int first = normals[i].m_frictionIndex;
        _contacts.push_back({{normals[i], m_tmpSolverBodyPool},
                             {tangents[first], m_tmpSolverBodyPool},
                             tangents[first].m_friction});
        if (tangents.size() > normals.size())
            _crossTangents.emplace_back(tangents[first + 1], m_tmpSolverBodyPool);
    }
}

void IslandSolver::SolveVelocities(int iterations) {
    LoadContacts();
    // These already hold the effect of the impulses carried over from the last step, which the
    // rows count in `impulse`. Starting from zero motions would make the two disagree.
    LoadMotions(&btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity);
    for (float change = INFINITY; iterations > 0 && change > SettledVelocity; --iterations) {
        change = 0;
        for (auto& [normal, tangent, friction] : _contacts) {
            change = std::max(change, normal.Solve(_motions.data(), 0, INFINITY));
            // The normal goes first because its fresh impulse sets the limit: a friction of 0.6
            // and an impulse of 5 let the tangent hold up to 3 either way.
            change = std::max(change, tangent.Grip(_motions.data(), friction * normal.impulse));
        }
        for (std::size_t i = 0; i < _crossTangents.size(); ++i)
            change = std::max(
                change,
                _crossTangents[i].Grip(_motions.data(), _contacts[i].friction * _contacts[i].normal.impulse));
    }
    StoreMotions(&btSolverBody::m_deltaLinearVelocity, &btSolverBody::m_deltaAngularVelocity);
    // Bullet keeps these with the contact points, as the next step's starting impulses. Contacts
    // were loaded in pool order, so counting along finds the right entry.
    for (int i = 0; const Contact& contact : _contacts)
        m_tmpSolverContactConstraintPool[i++].m_appliedImpulse = contact.normal.impulse;
}

// The member pointers choose which pair of velocities to work on, so one pair of functions serves
// both passes. StoreMotions must be given the same two, with the body pool unchanged in between.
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
