/*
 * Rebuilds the contact points of a touching pair in every step and stores them in the pair's one
 * Bullet manifold. processCollision measures how near the two are, builds a patch, thins it to at
 * most four points and writes these to the manifold, which it gives back once the two are out of
 * reach. The old points are copied out before they are overwritten, because they influence which
 * new points stay and pass their impulses on.
 */
#include "platform/physics/patch_algorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "platform/physics/actor.h"
#include "platform/physics/contact_patch.h"

namespace zb {
namespace {

/// Things that are nearer to each other than this have contact points.
constexpr float Reach = 0.02f;

/// A point of the last step, where it is now.
struct OldPoint {
    btVector3 onB;
    float impulse;
};
using OldPoints = ShortList<OldPoint, MANIFOLD_CACHE_SIZE>;

// Old points count only if their normal is within about 26 degrees of the new one (a cosine of
// 0.9). Each position is worked out again from the spot on body 1, so it has moved along with that
// body.
OldPoints Remember(const btPersistentManifold& manifold, const btVector3& normal) {
    constexpr float SimilarNormal = 0.9f;
    OldPoints points;
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (const btManifoldPoint& point = manifold.getContactPoint(i);
            point.m_normalWorldOnB.dot(normal) > SimilarNormal)
            points.Add(
                {manifold.getBody1()->getWorldTransform() * point.m_localPointB, point.m_appliedImpulse});
    return points;
}

/// Keeps the deepest point, the farthest from it and the widest on each side, favouring the last step's.
void KeepFour(ContactPatch& patch, const OldPoints& old) {
    auto& points = patch.points;
    if (points.size() <= MANIFOLD_CACHE_SIZE) return;
    // The bonus keeps the choice from flickering between points that score almost alike. In slot 0
    // it outweighs 0.005 of gap, as 20 * 0.005 is 0.1; in slot 1 it outweighs 0.1 of distance.
    const auto loyalty = [&](const btVector3& onB) {
        return std::ranges::any_of(old,
                                   [&](const OldPoint& point) { return point.onB.distance2(onB) < 1e-3f; })
                   ? 0.1f
                   : 0;
    };
    // Searches from `slot` onwards only, so the points already chosen stay where they are.
    const auto choose = [&](std::size_t slot, auto score) {
        std::size_t best = slot;
        float bestScore = -BT_LARGE_FLOAT;
        for (std::size_t i = slot; i < points.size(); ++i) {
            if (const float total = score(points[i]) + loyalty(points[i].onB); total > bestScore) {
                best = i;
                bestScore = total;
            }
        }
        std::swap(points[slot], points[best]);
    };
    choose(0, [&](const auto& point) { return -20 * point.gap; });
    choose(1, [&](const auto& point) { return point.onB.distance(points[0].onB); });
    // Needs slots 0 and 1 settled. It is perpendicular to the line between them within the contact
    // plane, so the sign of the dot product tells the two sides apart.
    const btVector3 across = patch.normal.cross(points[1].onB - points[0].onB);
    choose(2, [&](const auto& point) { return across.dot(point.onB - points[0].onB); });
    choose(3, [&](const auto& point) { return -across.dot(point.onB - points[0].onB); });
    points.Truncate(MANIFOLD_CACHE_SIZE);
}

// Adds at most four points to an emptied manifold, so they keep the patch's order.
// CarryImpulsesOver relies on that when it uses a patch index on the manifold.
void Fill(btPersistentManifold& manifold, const ContactPatch& patch) {
    const btCollisionObject *a = manifold.getBody0(), *b = manifold.getBody1();
    const float friction = gCalculateCombinedFrictionCallback(a, b);
    const float bounciness = gCalculateCombinedRestitutionCallback(a, b);
    manifold.setNumContacts(0);
    for (const auto& [onB, gap] : patch.points) {
        // The normal points from B to A: a gap of -0.01 puts A's point 0.01 below B's surface.
        const btVector3 onA = onB + patch.normal * gap;
        btManifoldPoint point(a->getWorldTransform().invXform(onA), b->getWorldTransform().invXform(onB),
                              patch.normal, gap);
        point.m_positionWorldOnA = onA;
        point.m_positionWorldOnB = onB;
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = bounciness;
        manifold.addManifoldPoint(point);
    }
}

/// Each old impulse goes to the nearest new point, so that the solver goes on where it left off.
void CarryImpulsesOver(btPersistentManifold& manifold, const ContactPatch& patch, const OldPoints& old) {
    constexpr float Farthest = 0.3f;
    for (const OldPoint& point : old) {
        const auto shift = [&](const ContactPatch::Point& heir) { return heir.onB.distance2(point.onB); };
        const auto heir = std::ranges::min_element(patch.points, {}, shift);
        // Adds rather than assigns, since two old points may share one heir. An old point with no
        // heir within 0.3 loses its impulse.
        if (shift(*heir) < Farthest * Farthest)
            manifold.getContactPoint(static_cast<int>(heir - patch.points.begin())).m_appliedImpulse +=
                point.impulse;
    }
}

}  // namespace

btCollisionAlgorithm* PatchAlgorithm::Factory::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, Wrapper, Wrapper) {
    // The dispatcher owns this memory, hence the placement new.
    return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PatchAlgorithm))) PatchAlgorithm(info);
}

void PatchAlgorithm::processCollision(Wrapper first, Wrapper second, const btDispatcherInfo&,
                                      btManifoldResult*) {
    const Actor &a = Actor::Of(first->getCollisionObject()), &b = Actor::Of(second->getCollisionObject());
    const auto nearest = FindProximity(a, b, Reach);
    if (!nearest) return Release();
    if (!_manifold) _manifold = m_dispatcher->getNewManifold(&a, &b);

    ContactPatch patch = FindContactPatch(a, b, *nearest, Reach);
    const OldPoints old = Remember(*_manifold, patch.normal);
    KeepFour(patch, old);
    Fill(*_manifold, patch);
    CarryImpulsesOver(*_manifold, patch, old);
}

void PatchAlgorithm::getAllContactManifolds(btManifoldArray& all) {
    if (_manifold) all.push_back(_manifold);
}

void PatchAlgorithm::Release() {
    // Clearing the pointer lets the destructor call this again without a second release, and makes
    // the next contact fetch a new manifold.
    if (_manifold) m_dispatcher->releaseManifold(std::exchange(_manifold, nullptr));
}

}  // namespace zb
