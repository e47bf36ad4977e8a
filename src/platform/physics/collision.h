#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace zb {

/// One side's view of two colliders that touch. Good only during the notice.
struct Collision {
    /// The other side.
    Collider& collider;
    /// The other side's body; null for scenery.
    RigidBody* body;
    /// The first contact point, in the world.
    Vec3 point;
    /// Points away from the other side.
    Vec3 normal;
    /// This side's velocity minus the other's, from before the step.
    Vec3 relativeVelocity;

    /// What was hit: the other body's object, or the collider's if it has no body.
    SceneObject& Object() const { return body ? body->Object() : collider.Object(); }
};

}  // namespace zb
