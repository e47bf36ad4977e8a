#pragma once

#include <cstdint>
#include <optional>

#include "foundation/device/device_performance_classifier.h"
#include "platform/storage/files.h"
#include "playtest/bot.h"

namespace zb::playtest {

struct LevelsOptions {
    /// A folder with "metadata.json" and the level files; empty for the default collection.
    Path collection;
    std::optional<int> only;
    /// Without one, this machine's.
    std::optional<DevicePerformanceTier> tier;
    /// As many as a player has lives.
    int attempts = 5;
    Aim aim = Aim::Planned;
    /// Plays every attempt, to see how often it wins, and fails a level only for not standing.
    bool playAll = false;
    /// Levels checked at once; without one, as many as there are processors.
    std::optional<int> jobs;
};

/// Checks each level in a process and a data folder of its own, several at a time, and prints a line of JSON
/// for each, in order. Returns whether all of them stood, stayed in view and were won. Call it before any
/// thread is started.
bool RunLevels(const LevelsOptions& options, std::uint64_t seed);

}  // namespace zb::playtest
