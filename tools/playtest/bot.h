#pragma once

#include "platform/engine/simulation.h"

namespace zb {
class GameController;
}

namespace zb::playtest {

/// How the bot picks its shots.
enum class Aim {
    /// It weighs every shot and leads what moves.
    Planned,
    /// As a person does: at the middle of something that it can see, a few pixels off, with no look-ahead.
    ByEye,
};

/// Runs frames until a level is loaded and the loading screen has gone. Throws if none comes.
GameController& AwaitLevel(Simulation& simulation);

/// Plays the level that is on the screen, or is about to be, by taps alone, until it is won or the moves are
/// gone. It taps tutorials away. Returns whether it won; throws if the level can't be played.
bool PlayLevel(Simulation& simulation, Aim aim = Aim::Planned);

}  // namespace zb::playtest
