#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

namespace zb {

class Actor;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes its object move by physics, with the colliders on and under it. A simulated body has at most one
/// solid collider, whose centre is its centre of mass, and any number of triggers.
///
/// A simulated body owns its object's world pose, which is drawn interpolated between steps; putting the
/// object somewhere teleports the body. A kinematic one follows its object, parents and scale included,
/// unless MovePosition or MoveRotation drives it. It is out of the world while its object is inactive.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// The pose at the last step, not the interpolated one.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Takes a kinematic body there during the next step, carrying what rests on it.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    /// A kinematic body reports the velocity that it was last given or moved with.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// In radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    float Mass() const;
    void SetMass(float mass);
    float Drag() const;
    /// Each step takes about `drag` times its length off the velocity.
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    void SetUseGravity(bool useGravity);

    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);
    void SetDetectCollisions(bool detectCollisions);
    /// Whether a fast body is swept along its path so that it can't pass through things. On by default.
    void SetContinuous(bool continuous);

    /// Bodies that touch are solved together, with the most iterations that any of them asks for, and the
    /// two counts apart: these part overlapping bodies, without changing how they move.
    int SolverIterations() const;
    void SetSolverIterations(int iterations);
    /// These find the pushes and the friction between touching bodies, on which a pile's standing rests.
    int SolverVelocityIterations() const;
    void SetSolverVelocityIterations(int iterations);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor;
    friend class Collider;

    Actor& GetActor() const;
    void ReattachColliders();

    mutable std::unique_ptr<Actor> _actor;
};

}  // namespace zb
