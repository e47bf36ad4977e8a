#pragma once

#include <string>

namespace zb {

struct FormatUtils {
    /// A countdown: "00:59", "59:59", "10:01:01".
    static std::string FormatSecondsTime(int totalSeconds);
    /// A duration: "45s", "1m:30s", "2h", "1h:0m:1s".
    static std::string FormatSecondsReward(int secondsAmount);
};

}  // namespace zb
