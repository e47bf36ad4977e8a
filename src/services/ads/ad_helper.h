#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "services/ads/ad_types.h"

namespace zb {

class InterstitialHelper;
class RewardedHelper;

/// The game's one door to ads. One request per format at a time: wait for its answer. Main thread only.
class AdHelper {
public:
    static constexpr const char* DisableB2bAdUnitIdsKey = "disable_b2b_ad_unit_ids";

    /// Starts the mediation; `onInitialized` runs when that reports itself ready.
    static void Init(Action onInitialized);
    /// Chooses the ad units for this launch and loads the first ads. Call it once the experiments are known.
    static void InitializeAdWaterfalls();
    static bool IsBidfloorEnabled();

    // Before the units are chosen no ad is ready.
    static void ShowInterstitial(InterShowSource source, AdCallback onComplete);
    static void ShowRewarded(RewardedShowSource source, RewardedReward reward, AdCallback onComplete);

private:
    AdHelper();

    static AdHelper& Instance();
    static void OnSdkInitialized();
    void SetupWaterfalls();

    static std::unique_ptr<AdHelper> _instance;

    std::unique_ptr<InterstitialHelper> _interstitialHelper;
    std::unique_ptr<RewardedHelper> _rewardedHelper;
};

}  // namespace zb
