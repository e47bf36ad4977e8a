#pragma once

#include "platform/core/math.h"

namespace zb {

class Collider;

/// What a ball tells the object that it hits. Good only during that call.
struct BallObjectCollision {
    Collider* BallCollider = nullptr;
    /// For a jar that the ball found ahead of itself, the jar's trigger.
    Collider* ObjectCollider = nullptr;
    /// The ball's velocity minus the object's.
    Vec3 RelativeVelocity{0};
    Vec3 Point{0};
};

/// The object's answer: nothing special, it broke, or the ball is to vanish.
enum class BallObjectCollisionResult { None, Break, BallDestroy };

}  // namespace zb
