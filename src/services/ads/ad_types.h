#pragma once

#include <functional>
#include <string_view>

namespace zb {

enum class AdShowResult {
    Success,  ///< An interstitial was shown and closed, or a rewarded ad earned its reward.
    Failed,   ///< No ad was ready or displayed, or a rewarded one was left early.
    Skipped,  ///< A rule decided against an interstitial.
};

/// Called once per request, possibly before the request returns, and possibly after its caller is gone.
using AdCallback = std::function<void(AdShowResult)>;

enum class InterShowSource { None, LevelWin, LevelLose, LevelQuit };
enum class RewardedShowSource { MoreLives, RewardedEgo };
enum class RewardedRewardType { MoreLives, InLevelMoves };

/// Only reported. Whoever asks for the ad gives the reward.
struct RewardedReward {
    RewardedRewardType Type = RewardedRewardType::MoreLives;
    int Amount = 0;
};

// The members' names.
std::string_view ToString(AdShowResult result);
std::string_view ToString(InterShowSource source);
std::string_view ToString(RewardedShowSource source);
std::string_view ToString(RewardedRewardType type);

}  // namespace zb
