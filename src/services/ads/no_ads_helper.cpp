/*
 * Stores the entitlement before telling the listeners, so one that reads the saved state finds it
 * set.
 */
#include "services/ads/no_ads_helper.h"

#include "foundation/player_state/save_data.h"
#include "services/ads/interstitial_helper.h"

namespace zb {

bool NoAdsHelper::HasNoAds() { return SaveData::HasNoAds(); }

void NoAdsHelper::EnableNoAds() {
    SaveData::SetHasNoAds(true);
    OnNoAdsChanged.Invoke();
}

// The level rule makes 25 the first level with the button.
bool NoAdsHelper::ShouldShowButton() {
    return InterstitialHelper::IsInterEnabled() && !HasNoAds() &&
           InterstitialHelper::IsUserLevelEnoughForInter();
}

}  // namespace zb
