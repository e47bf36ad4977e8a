/*
 * Turns a collider's geometry and scale into a Bullet shape, along with an outer radius that
 * encloses it and an inner one that stays within it. Set picks the kind and builds the shape
 * inside the variant, destroying the one before, so a reference from Get doesn't outlive the next
 * Set. Sizes are kept above a minimum, and negative scales are made positive except for hulls,
 * whose points are mirrored instead.
 */
#include "platform/physics/shape.h"

#include "platform/physics/pose.h"

namespace zb {
namespace {

/// Things shrink to nothing on screen, which no solver survives.
constexpr float SmallestHalfExtent = 0.005f;
/// How far the edges of a large shape are rounded off.
constexpr float Margin = 0.04f;

float Smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }
float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

// Sets a shape at once, so that Get has something to refer to from the start.
Shape::Shape() { Set({Geometry::Kind::Sphere}, Vec3(1)); }

void Shape::Set(const Geometry& geometry, const Vec3& scale) {
    const Vec3 half = glm::max(glm::abs(geometry.size * scale) / 2.0f, SmallestHalfExtent);
    // Bullet's cylinders and cones are round, so under uneven scaling the wider side counts.
    const float radius = std::max(half.x, half.z);
    _outerRadius = glm::length(half);
    _innerRadius = 0.8f * Smallest(half);
    switch (geometry.kind) {
        using enum Geometry::Kind;
        case Box: _shape = &_storage.emplace<btBoxShape>(ToBullet(half)); break;
        case Sphere:
            _outerRadius = Largest(half);
            _innerRadius = 0.9f * _outerRadius;
            _shape = &_storage.emplace<btSphereShape>(_outerRadius);
            break;
        case Capsule: SetCapsule(geometry, glm::abs(scale)); break;
        case Cylinder:
            _outerRadius = std::hypot(radius, half.y);
            _shape = &_storage.emplace<btCylinderShape>(btVector3(radius, half.y, radius));
            break;
        case Cone: SetCone(radius, 2 * half.y); break;
        case Hull: SetHull(*geometry.points, scale); break;
    }
}

// The geometry's x is the diameter and its y the whole length, caps included, while Bullet wants
// the shaft alone: 1 by 2 gives a radius of 0.5 and a shaft of 1. If the length is less than the
// diameter, the shaft is 0 and a ball remains.
void Shape::SetCapsule(const Geometry& geometry, const Vec3& scale) {
    const int along = geometry.direction;
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = std::max(geometry.size.x / 2 * across, SmallestHalfExtent);
    const float shaft = std::max(geometry.size.y * scale[along] - 2 * radius, 0.0f);
    _outerRadius = radius + shaft / 2;
    _innerRadius = 0.9f * radius;
    if (along == 0)
        _shape = &_storage.emplace<btCapsuleShapeX>(radius, shaft);
    else if (along == 1)
        _shape = &_storage.emplace<btCapsuleShape>(radius, shaft);
    else
        _shape = &_storage.emplace<btCapsuleShapeZ>(radius, shaft);
}

void Shape::SetCone(float radius, float height) {
    // Unlike a box or a cylinder, a cone grows by its margin.
    const float margin = std::min(Margin, 0.1f * std::min(radius, height));
    _shape = &_storage.emplace<btConeShape>(radius - margin, height - 2 * margin);
    _shape->setMargin(margin);
    _outerRadius = std::hypot(radius, height / 2);
    // The slanted side is 0.5 * radius * height / hypot from the centre, so 0.4 keeps to 80% of
    // that.
    _innerRadius = 0.4f * radius * height / std::hypot(radius, height);
}

void Shape::SetHull(const std::vector<Vec3>& points, const Vec3& scale) {
    auto& hull = _storage.emplace<btConvexHullShape>();
    hull.setMargin(SmallestHalfExtent);
    Vec3 half(SmallestHalfExtent);
    for (const Vec3& point : points) {
        // `false` puts off the bounds, which are worked out once after the loop.
        hull.addPoint(ToBullet(point * scale), false);
        half = glm::max(half, glm::abs(point * scale));
    }
    hull.recalcLocalAabb();
    _shape = &hull;
    // The margin lies outside the points, so it is added.
    _outerRadius = glm::length(half) + SmallestHalfExtent;
    _innerRadius = 0.4f * Smallest(half);
}

}  // namespace zb
