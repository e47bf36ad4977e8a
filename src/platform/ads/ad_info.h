#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zb {

/// What the mediation knows about one ad. A text that it does not know is empty.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    /// In US dollars.
    double revenue = 0;
    std::int64_t latencyMillis = 0;
    std::string waterfallName;
    std::string waterfallTestName;
    std::string dspName;
};

enum class AdErrorCode { Unspecified, NoFill, NotReady };

constexpr std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotReady: return "NotReady";
        default: return "Unspecified";
    }
}

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// The reward as the ad network's side has it configured.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace zb
