#pragma once

#include <vector>

#include "platform/engine/simulation.h"
#include "playtest/bot.h"

namespace zb::playtest {

struct Attempt {
    bool won = false;
    int movesUsed = 0;
};

struct LevelReport {
    int level = 0;
    /// Every stage stood untouched, each from the moment that it was brought in.
    bool stands = false;
    /// Every object of every stage, where the stage places it, stays inside the screen wherever its table
    /// goes.
    bool inView = false;
    bool won = false;
    /// Of the bot's last attempt.
    int movesUsed = 0;
    int moveCount = 0;
    std::vector<Attempt> attempts;
};

struct CheckOptions {
    int maxAttempts = 5;
    Aim aim = Aim::Planned;
    /// Plays all the attempts, not only until the first win.
    bool playAll = false;
};

/// Watches one level of the launched game's collection stand untouched, and checks that every object stays in
/// view at every position of its table; then lets the bot play it. A collapse is never the same twice, so
/// like a player the bot may start again, up to `maxAttempts` times in all, each time meeting the level's
/// tutorials as a player who comes to it for the first time. Throws if the level's file can't be read.
LevelReport CheckLevel(Simulation& simulation, int level, const CheckOptions& options);

}  // namespace zb::playtest
