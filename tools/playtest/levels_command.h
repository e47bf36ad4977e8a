#pragma once

#include <cstdint>
#include <optional>

#include "foundation/device/device_performance_classifier.h"
#include "platform/storage/files.h"

namespace zb::playtest {

struct LevelsOptions {
    /// A folder with "metadata.json" and the level files; empty for the default collection.
    Path collection;
    std::optional<int> only;
    /// Without one, this machine's.
    std::optional<DevicePerformanceTier> tier;
    /// As many as a player has lives.
    int attempts = 5;
};

/// Checks each level in a process and a data folder of its own, several at a time, and prints a line of JSON
/// for each, in order. Returns whether all of them stood and were won. Call it before any thread is started.
bool RunLevels(const LevelsOptions& options, std::uint64_t seed);

}  // namespace zb::playtest
