#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "platform/physics/pose.h"
#include "platform/physics/shape.h"

namespace zb {

/// One thing in Bullet's world, kept in step with a scene object: a RigidBody with its solid collider, or a
/// collider on its own (scenery or a trigger), which acts as a kinematic body does.
///
/// Bullet's transform is the collider's centre; every pose here is the scene object's.
class Actor final : public btRigidBody {
public:
    /// What a RigidBody's owner sets. Call Refit after changing `mass` or `continuous`.
    struct Settings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool usesGravity = true;
        bool detectsCollisions = true;
        bool continuous = true;
        int iterations = 20;
        int velocityIterations = 1;
    };

    explicit Actor(RigidBody& body);
    /// `body` is the one that the collider belongs to, if any.
    Actor(Collider& collider, RigidBody* body);
    ~Actor() override;

    static Actor& Of(const btCollisionObject* object) {
        return *static_cast<Actor*>(const_cast<btCollisionObject*>(object));
    }
    static Actor& Of(const btBroadphaseProxy* proxy) {
        return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    RigidBody* Body() const { return _body; }
    Collider* GetCollider() const { return _collider; }
    void SetCollider(Collider* collider);
    const Shape& GetShape() const { return _shape; }
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool IsTrigger() const { return !hasContactResponse(); }
    /// Whether contacts and queries can find it, and if so on which layer.
    std::optional<Layer> CollidingLayer() const;

    /// Takes part in steps and queries from Enter until Leave.
    void Enter();
    void Leave();
    /// Brings Bullet up to date with all that was done to the object, the collider and the settings.
    void Sync();
    void Refit() { _needsFit = true; }
    void Wake() { activate(); }

    /// The pose at the last step, or where the object has been put since.
    const Pose& TruePose();
    /// Shows the object `blend` of the way from the previous pose to the true one.
    void Show(float blend);
    void Teleport(const Vec3& position);
    void Teleport(const Quat& rotation);

    /// Says whether it is awake and in the simulation.
    bool BeforeStep();
    void AfterStep();

    Settings settings;
    /// Where a kinematic actor goes during the next step.
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    /// What a kinematic actor reports, which Bullet's velocity is only while it moves.
    Vec3 kinematicVelocity{0};
    Vec3 kinematicSpin{0};
    btVector3 velocityBeforeStep{0, 0, 0};
    /// Tells colliders apart in an order that repeats from run to run.
    std::uint32_t colliderNumber = 0;
    /// Has been neither simulated nor given a velocity since it came into the world or was released.
    bool isFresh = true;
    /// For a kinematic actor: this step is the first of its turning.
    bool startsTurning = false;
    /// During a step, the moving kinematic actor that this one stands on, directly or not.
    const Actor* carrier = nullptr;

private:
    Actor(SceneObject& object, RigidBody* body, bool isKinematic);

    /// Notices what others have done to the scene object.
    void Follow();
    void FollowCollider();
    void Fit();
    void FitMass();
    void Place();
    void PrepareMove();
    void SetTransform() { setCenterOfMassTransform(ToBullet(_pose) * _offset); }

    SceneObject& _object;
    RigidBody* _body;
    Collider* _collider = nullptr;
    Shape _shape;

    Pose _pose;
    Pose _previous;
    /// What the object had when we last looked; anything else is somebody's teleport.
    Pose _shown;
    /// The collider's centre and axes in the object's unscaled frame.
    btTransform _offset = btTransform::getIdentity();
    Vec3 _scale{1};
    std::optional<unsigned> _seenVersion;
    /// The layer that Bullet has it on.
    std::optional<Layer> _layer;

    bool _isKinematic;
    bool _needsFit = true;
    bool _needsPlacing = true;
    bool _showsTruePose = true;
    bool _wasAsleep = false;
};

}  // namespace zb
