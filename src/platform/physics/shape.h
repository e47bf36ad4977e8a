#pragma once

#include <btBulletCollisionCommon.h>

#include <variant>

#include "platform/physics/collider.h"

namespace zb {

/// A collider's geometry at some scale, as Bullet wants it. Changing it allocates nothing, hulls apart.
class Shape {
public:
    /// A speck, which is what a body without a collider has.
    Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    void Set(const Geometry& geometry, const Vec3& scale);
    btConvexShape& Get() const { return *_shape; }

    /// The radius of a sphere about the centre that holds all of it.
    float OuterRadius() const { return _outerRadius; }
    /// The radius of a sphere about the centre that keeps clear of its surface.
    float InnerRadius() const { return _innerRadius; }

private:
    void SetCapsule(const Geometry& geometry, const Vec3& scale);
    void SetCone(float radius, float height);
    void SetHull(const std::vector<Vec3>& points, const Vec3& scale);

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btCylinderShape, btConeShape, btConvexHullShape>
        _storage;
    btConvexShape* _shape = nullptr;
    float _outerRadius = 0;
    float _innerRadius = 0;
};

}  // namespace zb
