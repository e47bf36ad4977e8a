#pragma once

#include "services/ads/ad_loader.h"
#include "services/ads/ad_reporter.h"

namespace zb {

/// Shows the ads that the player asks for. The first notice that ends a show decides its result. Once
/// initialised it must live as long as the engine runs.
class RewardedHelper {
public:
    static std::string_view GetSourceString(RewardedShowSource source);

    void Initialize(AdUnits units);
    void Show(AdCallback onComplete, RewardedShowSource source, RewardedReward reward);

private:
    using Unit = AdFormat::Unit;
    using Info = AdFormat::Info;

    void LoadRewardedAd() { _loader.LoadPrimary(); }
    void OnAdEnd(AdShowResult result);

    void OnRewardedAdLoadedEvent(Unit unit, Info info);
    void OnRewardedAdLoadFailedEvent(Unit unit, const AdError& error);
    void OnRewardedAdReceivedRewardEvent(Unit unit, const AdReward& reward, Info info);
    void OnRewardedAdHiddenEvent(Unit unit, Info info);
    void OnRewardedAdFailedToDisplayEvent(Unit unit, const AdError& error, Info info);
    /// Any thread.
    void OnRewardedAdRevenuePaidEvent(Unit unit, Info info) const;

    AdLoader _loader;
    AdReporter _reporter{"rewarded"};
    AdCallback _onComplete;
    RewardedReward _lastReward;
    /// A show is waiting for its first ending notice.
    bool _adAlive = false;
};

}  // namespace zb
