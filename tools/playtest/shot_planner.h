#pragma once

#include <optional>

#include "platform/core/math.h"

namespace zb {
class GameController;
class RandomStream;
}  // namespace zb

namespace zb::playtest {

struct PlannedShot {
    /// In Screen units.
    Vec2 tap;
    /// Roughly how many objects it should take off their tables.
    float value;
};

struct ShotPlan {
    /// The best shot that can be taken right now, if any gets through.
    std::optional<PlannedShot> shot;
    /// The value of the best shot with the blockers out of the way.
    float unblockedValue = 0;
};

/// Looks at the stage as a practised player would, and finds where to tap in the next frame. It changes
/// nothing and can't see the future; `whim` decides between shots that look about as good.
ShotPlan PlanShot(const GameController& level, RandomStream& whim);

/// Whether a tap there reaches the cannon: on the screen, below its unsafe top and on no part of the
/// interface.
bool CanTap(Vec2 tap);

}  // namespace zb::playtest
