#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zb {

class RigidBody;

/// How two surfaces' frictions give one; the later member wins when they disagree.
enum class FrictionCombine { Average, Minimum };

struct PhysicsMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    FrictionCombine frictionCombine = FrictionCombine::Average;
};

/// A solid shape or a trigger volume, in its object's local space, scale included.
///
/// It belongs to the nearest RigidBody on or above its object. Without one it is scenery, which follows its
/// object wherever that is put. Its layer is its object's. Changes take effect by the next step or query.
class Collider : public Component {
public:
    const Vec3& Center() const;
    void SetCenter(const Vec3& center);
    bool IsTrigger() const;
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& GetMaterial() const;
    void SetMaterial(const PhysicsMaterial& material);

    RigidBody* Body() const;
    Bounds WorldBounds() const;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1));

    const Vec3& Size() const;
    void SetSize(const Vec3& size);
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f);

    float Radius() const;
    void SetRadius(float radius);
};

class CapsuleCollider final : public Collider {
public:
    /// `height` includes both caps; `direction` is the axis: 0 for x, 1 for y, 2 for z.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, int direction = 1);

    float Radius() const;
    float Height() const;
    int Direction() const;
};

/// Upright along y.
class CylinderCollider final : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 1);

    float Radius() const;
    float Height() const;
};

/// Upright along y with its tip at the top, centred on half its height.
class ConeCollider final : public Collider {
public:
    explicit ConeCollider(float radius = 0.5f, float height = 1);

    float Radius() const;
    float Height() const;
};

/// The convex hull of a set of points.
class MeshCollider final : public Collider {
public:
    using Points = std::shared_ptr<const std::vector<Vec3>>;
    explicit MeshCollider(Points sharedMesh);

    const Points& SharedMesh() const;
};

}  // namespace zb
