#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"

namespace zb {
class GameController;
class RandomStream;
}  // namespace zb

namespace zb::playtest {

/// How far a finger or a mouse lands from where its owner looks, one axis, in Screen units: four pixels of a
/// window 467 wide.
constexpr float AimError = 4 * 1125.0f / 467;

/// The eight corners of a box.
std::array<Vec3, 8> CornersOf(const Bounds& bounds);

/// Where a finger lands when its owner aims at `point`.
Vec2 Miss(Vec2 point, RandomStream& whim);

/// Looks at the stage as a person would, with no idea of what a hit will do or where anything will be by the
/// time the ball arrives: picks one of the objects that can be seen, the larger and the lower ones more
/// often, and returns where a finger lands aiming at the middle of what shows of it. Nothing when no object
/// can be seen and reached.
std::optional<Vec2> AimByEye(const GameController& level, RandomStream& whim);

}  // namespace zb::playtest
