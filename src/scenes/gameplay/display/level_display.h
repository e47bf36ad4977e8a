#pragma once

namespace zb {

class GameController;

/// Builds what is shown over a level (its signs, settings, hint and booster tint) and hands it to `game`.
void BuildLevelDisplay(GameController& game);

}  // namespace zb
