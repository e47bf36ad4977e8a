#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zb {

class Actor;
class RigidBody;

/// How two surfaces' frictions give one; the later member wins when they disagree.
enum class FrictionCombine { Average, Minimum };

struct PhysicsMaterial {
    /// The solver knows one friction, and takes this one.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    FrictionCombine frictionCombine = FrictionCombine::Average;
};

/// A collider's shape before its object's scale.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Cone, Hull };

    Kind kind;
    /// For the round kinds: the diameter, the height and the diameter again.
    Vec3 size{0};
    /// The axis along which a capsule lies.
    int direction = 1;
    std::shared_ptr<const std::vector<Vec3>> points;
};

/// A solid shape or a trigger volume, in its object's local space, scale included.
///
/// It belongs to the nearest RigidBody on or above its object. Without one it is scenery, which follows its
/// object wherever that is put. Its layer is its object's. Changes take effect by the next step or query.
class Collider : public Component {
public:
    ~Collider() override;

    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& GetMaterial() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material) { _material = material; }
    const Geometry& GetGeometry() const { return _geometry; }

    RigidBody* Body() const;
    Bounds WorldBounds() const;

protected:
    explicit Collider(Geometry geometry);

    void SetExtents(const Vec3& size);
    void OnEnable() override { Reattach(); }
    void OnDisable() override { Reattach(); }

private:
    friend class RigidBody;
    friend class World;

    /// Leaves its actor now and, if it is still live, looks for one at the next step or query.
    void Reattach();
    void Attach();

    Geometry _geometry;
    Vec3 _center{0};
    PhysicsMaterial _material;
    bool _isTrigger = false;
    /// Its body's actor or its own.
    Actor* _actor = nullptr;
    std::unique_ptr<Actor> _ownActor;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1)) : Collider({Geometry::Kind::Box, size}) {}

    const Vec3& Size() const { return GetGeometry().size; }
    void SetSize(const Vec3& size) { SetExtents(size); }
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : Collider({Geometry::Kind::Sphere, Vec3(2 * radius)}) {}

    float Radius() const { return GetGeometry().size.x / 2; }
    void SetRadius(float radius) { SetExtents(Vec3(2 * radius)); }
};

/// What the shapes that are round about one axis have in common.
class RoundCollider : public Collider {
public:
    float Radius() const { return GetGeometry().size.x / 2; }
    float Height() const { return GetGeometry().size.y; }

protected:
    RoundCollider(Geometry::Kind kind, float radius, float height, int direction = 1)
        : Collider({kind, {2 * radius, height, 2 * radius}, direction}) {}
};

class CapsuleCollider final : public RoundCollider {
public:
    /// `height` includes both caps; `direction` is the axis: 0 for x, 1 for y, 2 for z.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, int direction = 1)
        : RoundCollider(Geometry::Kind::Capsule, radius, height, direction) {}

    int Direction() const { return GetGeometry().direction; }
};

/// Upright along y.
class CylinderCollider final : public RoundCollider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 1)
        : RoundCollider(Geometry::Kind::Cylinder, radius, height) {}
};

/// Upright along y with its tip at the top, centred on half its height.
class ConeCollider final : public RoundCollider {
public:
    explicit ConeCollider(float radius = 0.5f, float height = 1)
        : RoundCollider(Geometry::Kind::Cone, radius, height) {}
};

/// The convex hull of a set of points.
class MeshCollider final : public Collider {
public:
    using Points = std::shared_ptr<const std::vector<Vec3>>;
    explicit MeshCollider(Points sharedMesh)
        : Collider({.kind = Geometry::Kind::Hull, .points = std::move(sharedMesh)}) {}

    const Points& SharedMesh() const { return GetGeometry().points; }
};

}  // namespace zb
