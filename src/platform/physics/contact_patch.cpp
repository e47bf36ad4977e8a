#include "platform/physics/contact_patch.h"

#include "platform/physics/actor.h"

namespace zb {
namespace {

using Outline = ShortList<btVector3, ContactPatch::MaxPoints>;

/// The cosine above which two directions count as the same.
constexpr float Aligned = 0.99f;
/// A round shape shows its flat end, not its side, to a direction that is this much along its axis.
constexpr float EndOn = 0.7f;

/// A flat polygon, the line along a round side, or nothing at all for a sphere.
struct Face {
    btVector3 normal;
    Outline corners;

    bool IsFlat() const { return corners.size() > 2; }
    bool IsLine() const { return corners.size() == 2; }
};

void SetBoxFace(Face& face, const btVector3& half, const btVector3& direction) {
    const int axis = direction.closestAxis();
    const float sign = direction[axis] < 0 ? -1 : 1;
    face.normal.setZero();
    face.normal[axis] = sign;
    constexpr float Square[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& [u, v] : Square) {
        btVector3 corner = face.normal;
        corner[(axis + 1) % 3] = u;
        corner[(axis + 2) % 3] = v * sign;
        face.corners.Add(corner * half);
    }
}

/// A round end as an octagon, at the height `y`.
void SetEnd(Face& face, float radius, float y) {
    constexpr float Q = SIMDSQRT12, Ring[] = {1, Q, 0, -Q, -1, -Q, 0, Q};
    const float sign = y < 0 ? -1 : 1;
    face.normal = {0, sign, 0};
    for (int i = 0; i < 8; ++i) face.corners.Add({sign * radius * Ring[(i + 6) % 8], y, radius * Ring[i]});
}

btVector3 Sideways(const btVector3& direction) {
    return btVector3(direction.x(), 0, direction.z()).safeNormalize();
}

void SetCylinderFace(Face& face, const btVector3& half, const btVector3& direction) {
    if (std::abs(direction.y()) >= EndOn)
        return SetEnd(face, half.x(), std::copysign(half.y(), direction.y()));
    face.normal = Sideways(direction);
    for (const float y : {-half.y(), half.y()}) face.corners.Add(face.normal * half.x() + btVector3(0, y, 0));
}

void SetConeFace(Face& face, const btConeShape& cone, const btVector3& direction) {
    const float margin = cone.getMargin(), radius = cone.getRadius(), height = cone.getHeight();
    if (direction.y() <= -EndOn) return SetEnd(face, radius + margin, -height / 2 - margin);
    const btVector3 side = Sideways(direction), tip(0, height / 2, 0);
    face.normal = (side * height + btVector3(0, radius, 0)).normalized();
    face.corners.Add(side * radius - tip + face.normal * margin);
    face.corners.Add(tip + face.normal * margin);
}

/// The face that looks most along `direction`.
Face Facing(const Actor& actor, const btVector3& direction) {
    const btTransform& pose = actor.getWorldTransform();
    const btConvexShape& shape = actor.GetShape().Get();
    const btVector3 local = direction * pose.getBasis();
    Face face;
    face.normal = local;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        SetBoxFace(face, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), local);
    else if (shape.getShapeType() == CYLINDER_SHAPE_PROXYTYPE)
        SetCylinderFace(face, static_cast<const btCylinderShape&>(shape).getHalfExtentsWithMargin(), local);
    else if (shape.getShapeType() == CONE_SHAPE_PROXYTYPE)
        SetConeFace(face, static_cast<const btConeShape&>(shape), local);
    face.normal = pose.getBasis() * face.normal;
    for (btVector3& corner : face.corners) corner = pose * corner;
    return face;
}

/// Keeps the part of a polygon or a line that lies on the `inward` side of a plane through `origin`.
void Cut(Outline& outline, const btVector3& origin, const btVector3& inward) {
    constexpr float Slack = 1e-3f;
    const auto depth = [&](const btVector3& point) { return inward.dot(point - origin) + Slack; };
    if (std::ranges::all_of(outline, [&](const btVector3& point) { return depth(point) >= 0; })) return;
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const btVector3 &point = outline[i], &next = outline[i + 1 < outline.size() ? i + 1 : 0];
        const float here = depth(point), there = depth(next);
        if (here >= 0) kept.Add(point);
        if ((here >= 0) != (there >= 0) && (outline.size() > 2 || i == 0))
            kept.Add(point.lerp(next, here / (here - there)));
    }
    outline = kept;
}

/// Keeps the part of `outline` that lies over `base`.
void Clip(Outline& outline, const Face& base) {
    const Outline& corners = base.corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const btVector3 edge = corners[i + 1 < corners.size() ? i + 1 : 0] - corners[i];
        Cut(outline, corners[i], base.IsFlat() ? base.normal.cross(edge) : edge);
    }
}

/// How well a face serves as the base on which the other is measured: 1 at best.
float Fitness(const Face& face, const Face& other, const btVector3& normal) {
    const auto along = [](const Face& line) { return (line.corners[1] - line.corners[0]).normalized(); };
    const bool serves = face.IsFlat() || (face.IsLine() && other.IsLine() &&
                                          std::abs(along(face).dot(along(other))) > Aligned);
    return serves ? std::abs(face.normal.dot(normal)) : 0;
}

}  // namespace

ContactPatch FindContactPatch(const Actor& a, const Actor& b, const Proximity& nearest, float reach) {
    ContactPatch patch;
    patch.normal = nearest.normal;
    Face faceA = Facing(a, -nearest.normal), faceB = Facing(b, nearest.normal);
    const float fitnessA = Fitness(faceA, faceB, nearest.normal),
                fitnessB = Fitness(faceB, faceA, nearest.normal);
    if (std::max(fitnessA, fitnessB) > Aligned) {
        const bool baseIsB = fitnessB + 1e-3f >= fitnessA;
        const Face& base = baseIsB ? faceB : faceA;
        Outline& outline = (baseIsB ? faceA : faceB).corners;
        Clip(outline, base);
        for (const btVector3& point : outline)
            if (const float gap = base.normal.dot(point - base.corners[0]); gap < reach)
                patch.points.Add({baseIsB ? point - base.normal * gap : point, gap});
        if (!patch.points.empty()) patch.normal = baseIsB ? base.normal : -base.normal;
    }
    // The octagon misses most of a rim, so a tilted can may be deeper in than all its corners.
    constexpr float Noticeably = 0.005f;
    if (std::ranges::all_of(patch.points,
                            [&](const auto& point) { return nearest.distance < point.gap - Noticeably; }))
        patch.points.Add({nearest.point, nearest.distance});
    return patch;
}

}  // namespace zb
