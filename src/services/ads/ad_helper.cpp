/*
 * Sets up ads in two stages and passes show requests to one helper per format. Init starts the
 * mediation, and InitializeAdWaterfalls later gives the interstitial and rewarded helpers their ad
 * units. The bidfloor_enabled key decides between one normal unit per format and a pair of high
 * and fallback units. Both helpers belong to a single instance, created at first use.
 */
#include "services/ads/ad_helper.h"

#include <fmt/core.h>

#include "foundation/utils/user_helper.h"
#include "platform/storage/settings.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/ads/interstitial_helper.h"
#include "services/ads/rewarded_helper.h"

namespace zb {
namespace {

std::string InterstitialNormalAdId() { return Settings::Text("ads.interstitialNormalAdId"); }
std::string InterstitialHighAdId() { return Settings::Text("ads.interstitialHighAdId"); }
std::string InterstitialFallbackAdId() { return Settings::Text("ads.interstitialFallbackAdId"); }
std::string RewardedNormalAdId() { return Settings::Text("ads.rewardedNormalAdId"); }
std::string RewardedHighAdId() { return Settings::Text("ads.rewardedHighAdId"); }
std::string RewardedFallbackAdId() { return Settings::Text("ads.rewardedFallbackAdId"); }

}  // namespace

std::unique_ptr<AdHelper> AdHelper::_instance;

// Creates the helpers only; they get their ad units in SetupWaterfalls.
AdHelper::AdHelper()
    : _interstitialHelper(std::make_unique<InterstitialHelper>()),
      _rewardedHelper(std::make_unique<RewardedHelper>()) {}

AdHelper& AdHelper::Instance() {
    if (!_instance) _instance.reset(new AdHelper);
    return *_instance;
}

void AdHelper::Init(Action onInitialized) {
    AdMediation& mediation = AdMediation::Current();
    // Both handlers are added before Initialize, so that the report of readiness cannot come
    // before anyone listens. The adapter's handler is added ahead of the caller's.
    mediation.OnInitialized.Add(OnSdkInitialized);
    mediation.OnInitialized.Add(std::move(onInitialized));
    mediation.Initialize({.sdkKey = Settings::Text("ads.sdkKey"),
                          .userId = UserHelper::GetUserId(),
                          .hasUserConsent = true,
                          .doNotSell = false});
}

void AdHelper::OnSdkInitialized() { AdMediation::Current().InitializeNetworkAdapter(); }

void AdHelper::InitializeAdWaterfalls() { Instance().SetupWaterfalls(); }

bool AdHelper::IsBidfloorEnabled() { return ControlledKeyHelper::GetBool(ControlledKeys::BidfloorEnabled); }

void AdHelper::SetupWaterfalls() {
    // The key is read here once for both formats, so they use the same mode, and a value that
    // changes later does not alter the units already handed out.
    if (!IsBidfloorEnabled()) {
        _interstitialHelper->Initialize({InterstitialNormalAdId()});
        _rewardedHelper->Initialize({RewardedNormalAdId()});
        return;
    }
    // Lists all four units of this mode, separated by commas, and must be set before the helpers
    // are initialized below, as that starts the first loads.
    AdMediation::Current().SetExtraParameter(
        DisableB2bAdUnitIdsKey, fmt::format("{},{},{},{}", InterstitialHighAdId(), InterstitialFallbackAdId(),
                                            RewardedHighAdId(), RewardedFallbackAdId()));
    // The flag tells the loader to use the second unit as well; with it set, the fallback unit
    // must be present.
    _interstitialHelper->Initialize({InterstitialHighAdId(), InterstitialFallbackAdId(), true});
    _rewardedHelper->Initialize({RewardedHighAdId(), RewardedFallbackAdId(), true});
}

void AdHelper::ShowInterstitial(InterShowSource source, AdCallback onComplete) {
    Instance()._interstitialHelper->Show(std::move(onComplete), source);
}

void AdHelper::ShowRewarded(RewardedShowSource source, RewardedReward reward, AdCallback onComplete) {
    Instance()._rewardedHelper->Show(std::move(onComplete), source, reward);
}

}  // namespace zb
