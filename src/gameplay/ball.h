#pragma once

#include <array>
#include <memory>

#include "foundation/values/velocity_pair.h"
#include "gameplay/world/contact_node.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace zb {

class BaseObject;
class Cannon;
class Material;
class MeshRenderer;
class RigidBody;
class SphereCollider;
struct BallObjectCollision;

enum class BallState { Shot, HitObject, HitGround };

/// The projectile of one move. It flies, tells what it touches about the hit, comes to rest, fades and goes
/// back to the cannon's pool. What it does when it meets something is in ball_hits.cpp.
class Ball final : public Component, public IContactNodeOwner {
public:
    /// The ball looks a step ahead, so that it meets its first obstacle at exactly this speed.
    static constexpr float BallHitSpeed = 90;
    static constexpr float FirstHitBoomPower = 3;

    // Tunables of the debug panel.
    static inline float BallRadius = 1;
    static inline float MassMultiplier = 1;

    /// The body and the collider are on the ball's own object, the renderer on a child.
    Handle<RigidBody> rb;
    Handle<SphereCollider> ballCollider;
    Handle<MeshRenderer> ballRenderer;

    void Initialize(Cannon& cannon);
    /// Hides the ball and readies it for another flight.
    void Recycle();
    void SetMass(float mass);
    void Shoot(const Vec3& direction, float ballSpeed);

    BallState State() const { return _state; }
    /// Whether the ball may still knock something over.
    bool HasSignificantMovement() const;
    /// Whether it moves other than with the table that it lies on.
    bool HasSignificantRelativeMovement() const;

    Table* TouchingTable() const override;
    void SetTouchingTable(Table* table) override;
    Vec3 ApplyRocketHitBoomMultiplier(const Vec3& impulse) const override { return impulse; }

private:
    void OnStep() override;
    void OnFrame() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;

    std::span<RaycastHit> Sweep(LayerMask mask);
    void SweepForColliders();
    void SweepForTriggers();
    void ApplySlowBeforeFirstHit(VelocityPair pair);

    /// Notes a contact with anything but the ground, and says whether it is the flight's first.
    bool RegisterHit();
    void OnHitObject(const Collision& collision);
    void OnHitObjectTrigger(Collider& other);
    void OnHitTabletop();
    void OnHitBlocker(const Collision& collision);
    void OnHitGround(const Collision& collision);
    void OnHitInternal(BaseObject& objectInstance, const BallObjectCollision& collision, bool isFirstHit);
    void ApplyCutoffOnBreak(VelocityPair pair);
    void ApplyBoomOnFirstHit(const BaseObject& hitObject) const;

    VelocityPair GetCurrentVelocityPair() const;
    void ApplyVelocityPairToRb(const VelocityPair& pair);

    void CheckForDragChange();
    void CheckForDestroy();
    void SetFade(float t);
    void DestroyBall();
    void DestroyBallInstant();

    Handle<Cannon> _cannon;
    std::shared_ptr<Material> _material;
    float _startingOpacity = 1;
    float _startingSpecularRoughness = 0;
    float _startingMetalness = 0;
    Vec3 _rendererScale{1};
    LayerMask _triggerSweepMask;
    LayerMask _colliderSweepMask;
    std::array<RaycastHit, 10> _hits;

    // One flight.
    BallState _state = BallState::Shot;
    /// From the launch until the ball is back in the pool.
    bool _inPlay = false;
    bool _slowedAfterFirstHit = false;
    bool _changedDrag = false;
    bool _beingDestroyed = false;
    std::size_t _velocityCutoffsOnBreakIndex = 0;
    float _destroyTimer = 0;
    Tween _fade;
    Handle<Table> _touchingTable;
};

}  // namespace zb
