#pragma once

#include "platform/engine/simulation.h"

namespace zb::playtest {

struct LevelReport {
    int level = 0;
    bool stands = false;
    bool won = false;
    /// Of the bot's last attempt.
    int movesUsed = 0;
    int moveCount = 0;
    int attempts = 0;
};

/// Watches one level of the launched game's collection stand untouched, then lets the bot play it. A collapse
/// is never the same twice, so like a player the bot may start again, up to `maxAttempts` times in all.
/// Throws if the level's file can't be read.
LevelReport CheckLevel(Simulation& simulation, int level, int maxAttempts);

}  // namespace zb::playtest
