#pragma once

#include "scenes/kit/placement.h"

namespace zb {

class BallSignController;
class GameController;

// Both signs hang where the tutorials' holes open.

BallSignController& BuildBallSign(kit::Node topPanel);
/// Waits above the screen until `game` lowers it.
void BuildStageSign(kit::Node screen, GameController& game);

}  // namespace zb
