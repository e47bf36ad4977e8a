#pragma once

#include "platform/core/math.h"

// The ground on which a level is played, as the rules and the scene both know it.
namespace zb::field {

/// The y of the ground's surface.
inline constexpr float GroundHeight = -1;
/// The ground's origin is kept this far behind a stage's farthest object.
inline constexpr float EndLineDistance = 40;

/// Whether something there can still land. A table at a wild speed can throw it over the field's walls.
inline bool Contains(const Vec3& position) {
    constexpr float Lowest = -30, Farthest = 2000;
    return position.y > Lowest && LengthSquared(position) < Farthest * Farthest;
}

}  // namespace zb::field
