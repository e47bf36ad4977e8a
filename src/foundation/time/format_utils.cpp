/*
 * Splits a number of seconds into hours, minutes and seconds, then picks a layout by the largest
 * unit that is not zero.
 */
#include "foundation/time/format_utils.h"

#include <fmt/core.h>

namespace zb {
namespace {

struct ClockParts {
    int hours, minutes, seconds;
};

// 3661 gives 1, 1, 1, as 3661 % 3600 leaves 61. Hours have no cap: 90000 gives 25.
ClockParts Split(int seconds) { return {seconds / 3600, seconds % 3600 / 60, seconds % 60}; }

}  // namespace

std::string FormatUtils::FormatSecondsTime(int totalSeconds) {
    const auto [hours, minutes, seconds] = Split(totalSeconds);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("00:{:02}", seconds);
}

std::string FormatUtils::FormatSecondsReward(int secondsAmount) {
    const auto [hours, minutes, seconds] = Split(secondsAmount);
    // Only whole hours are shortened: 7200 gives "2h", but 60 gives "1m:0s".
    if (hours > 0 && minutes == 0 && seconds == 0) return fmt::format("{}h", hours);
    if (hours > 0) return fmt::format("{}h:{}m:{}s", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{}m:{}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

}  // namespace zb
