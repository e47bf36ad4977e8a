/*
 * Finds where two actors, or a point and an actor, come nearest, and whether two actors overlap.
 * For a pair, the direct answer for a box face is tried first, with either actor as the box, and
 * Bullet's general search runs only if neither fits. Results follow one convention: the point lies
 * on the second thing and the normal points away from it, so an answer found with the roles
 * swapped has to be turned round. Bullet's shapes have a core and a margin around it, and much of
 * the arithmetic here adds the margin back.
 */
#include "platform/physics/proximity.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics/actor.h"

namespace zb {
namespace {

const btBoxShape* AsBox(const Actor& actor) {
    const btConvexShape& shape = actor.GetShape().Get();
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

/// The answer for something that is wholly over one face of a box, as nearly all is that meets a table or
/// the ground. It is quicker than the general search, and stays exact however large the box.
std::optional<Proximity> OverFace(const Actor& actor, const Actor& slab) {
    const btBoxShape* box = AsBox(slab);
    if (!box) return std::nullopt;
    const btTransform &pose = actor.getWorldTransform(), &slabPose = slab.getWorldTransform();
    const btVector3 center = slabPose.invXform(pose.getOrigin());
    // How far the centre lies beyond the faces on each axis, negative when it is between them. The
    // largest value picks the face.
    const btVector3 half = box->getHalfExtentsWithMargin(), outside = center.absolute() - half;
    const int axis = outside.maxAxis();
    // On the other two axes the centre must be inside by the whole outer radius. For a box with a
    // half extent of 5 and a radius of 0.5, a centre at 4.4 passes (-0.6) and one at 4.6 doesn't
    // (-0.4).
    if (std::max(outside[(axis + 1) % 3], outside[(axis + 2) % 3]) > -actor.GetShape().OuterRadius())
        return std::nullopt;

    const btVector3 normal = slabPose.getBasis().getColumn(axis) * (center[axis] < 0 ? -1.0f : 1.0f);
    const btConvexShape& shape = actor.GetShape().Get();
    // The vector times the basis turns the direction into the actor's own frame. The margin is
    // then added in world space.
    const btVector3 deepest = pose * shape.localGetSupportingVertexWithoutMargin(-normal * pose.getBasis()) -
                              normal * shape.getMargin();
    // The centre's height over the face plus the lowest point's offset from the centre: 0.6 and
    // -0.5 leave a gap of 0.1.
    const float distance = outside[axis] + normal.dot(deepest - pose.getOrigin());
    return Proximity{deepest - normal * distance, normal, distance};
}

std::optional<Proximity> Search(const Actor& a, const Actor& b, float reach) {
    const btConvexShape &shapeA = a.GetShape().Get(), &shapeB = b.GetShape().Get();
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.getWorldTransform();
    input.m_transformB = b.getWorldTransform();
    // The search compares this limit with the distance between the cores, so both margins are
    // added to the reach.
    const float limit = shapeA.getMargin() + shapeB.getMargin() + reach;
    input.m_maximumDistanceSquared = limit * limit;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector closest;
    btGjkPairDetector(&shapeA, &shapeB, &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return std::nullopt;
    return Proximity{closest.m_pointInWorld, closest.m_normalOnBInWorld, closest.m_distance};
}

}  // namespace

std::optional<Proximity> FindProximity(const Actor& a, const Actor& b, float reach) {
    const float span = a.GetShape().OuterRadius() + b.GetShape().OuterRadius() + reach;
    // Bounding spheres farther apart than the reach settle it without a search.
    if (a.getCenterOfMassPosition().distance2(b.getCenterOfMassPosition()) > span * span) return std::nullopt;

    auto found = OverFace(a, b);
    // The swapped answer has its point on `a`. Going along the normal by the distance leads to the
    // point on `b`, and the normal is reversed.
    if (const auto mirrored = found ? std::nullopt : OverFace(b, a))
        found = {mirrored->point + mirrored->normal * mirrored->distance, -mirrored->normal,
                 mirrored->distance};
    if (!found) found = Search(a, b, reach);
    // OverFace knows nothing of the reach, so its answers are checked here.
    return found && found->distance <= reach ? found : std::nullopt;
}

std::optional<Proximity> FindProximity(const btVector3& point, const Actor& actor) {
    const btTransform& pose = actor.getWorldTransform();
    btVector3 nearest = pose.invXform(point);
    const btVector3 local = nearest;
    float margin = 0;
    if (const btBoxShape* box = AsBox(actor)) {
        // Clamping gives the nearest point of the box. A point inside is left unchanged, so its
        // distance is 0 and the result is nothing.
        nearest.setMax(-box->getHalfExtentsWithMargin());
        nearest.setMin(box->getHalfExtentsWithMargin());
    } else {
        const btSphereShape dot(0);
        const btTransform& identity = btTransform::getIdentity();
        btGjkEpaSolver2::sResults result;
        // Measures to the core and fails if the point is inside it. For a sphere the core is its
        // centre: from 3 away with a radius of 1, the distance is 3 - 1 = 2.
        if (!btGjkEpaSolver2::Distance(&actor.GetShape().Get(), identity, &dot,
                                       btTransform(identity.getBasis(), local), -local, result))
            return std::nullopt;
        nearest = result.witnesses[0];
        margin = actor.GetShape().Get().getMargin();
    }
    const float distance = local.distance(nearest);
    // Without a distance there is no direction to divide out.
    if (distance < 1e-6f) return std::nullopt;
    const btVector3 normal = pose.getBasis() * ((local - nearest) / distance);
    return Proximity{pose * nearest + normal * margin, normal, distance - margin};
}

bool Overlap(const Actor& a, const Actor& b) {
    auto found = OverFace(a, b);
    if (!found) found = OverFace(b, a);
    if (found) return found->distance <= 0;

    const btConvexShape &shapeA = a.GetShape().Get(), &shapeB = b.GetShape().Get();
    btGjkEpaSolver2::sResults result;
    // Distance fails when the cores themselves overlap. Otherwise the shapes touch once the gap
    // between the cores is no more than both margins.
    return !btGjkEpaSolver2::Distance(&shapeA, a.getWorldTransform(), &shapeB, b.getWorldTransform(),
                                      {1, 0, 0}, result) ||
           result.distance <= shapeA.getMargin() + shapeB.getMargin();
}

}  // namespace zb
