/*
 * Offers two ways out of a shortage of lives: coins fill them to the maximum, a rewarded ad adds a
 * single one. Either closes the popup on success. While an ad is pending, `_isWaitingForAd` makes
 * the three click handlers do nothing, and OnAdEnded lifts that again.
 */
#include "meta/popups/more_lives_popup.h"

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "meta/popups/popup_controller.h"
#include "platform/text/label.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/ads/ad_helper.h"
#include "services/store/iap_types.h"

namespace zb {

namespace {
constexpr int LivesPerAd = 1;
}

void MoreLivesPopup::Prepare(const OpenParameters&) {
    const bool offersAd = ControlledKeyHelper::GetBool(ControlledKeys::RewardedMoreLivesEnabled);
    rewardedContent->SetActive(offersAd);
    noRewardedContent->SetActive(!offersAd);

    for (auto button : coinRefillButtons) button->Bind(*this, &MoreLivesPopup::CoinRefillClicked);
    for (auto button : adRefillButtons) button->Bind(*this, &MoreLivesPopup::AdRefillClicked);
    for (auto button : closeButtons) button->Bind(*this, &MoreLivesPopup::CloseClicked);
    for (auto text : refillPriceTexts) text->SetText(std::to_string(RefillPrice));
}

void MoreLivesPopup::CoinRefillClicked() {
    if (_isWaitingForAd) return;
    auto& lives = ServiceLocator::Get<LifeHelper>();
    // The timer or a bundle from the shop can fill the lives while this is open; then there is nothing to
    // sell.
    const bool alreadyFull = lives.GetCurrentLifeCount() >= LifeHelper::MaxLifeCount;
    // The order matters: when the lives are already full, the short circuit keeps TrySpend from
    // running, so no coins are taken and the popup just closes.
    if (alreadyFull ||
        InventoryHelper::TrySpend({InventoryItemType::Coin, RefillPrice}, InventorySpendSource::MoreLives)) {
        lives.SetCurrentLifeCount(LifeHelper::MaxLifeCount);
        Close();
    } else {
        // This popup is not closed here, so it waits beneath the shop and the refill can be tried
        // again afterwards.
        ServiceLocator::Get<PopupController>().Open(PopupType::Shop, {{"source", IAPSource::MoreLivesShop}});
    }
}

void MoreLivesPopup::AdRefillClicked() {
    // Sets the flag and tests its old value in one go, so a second tap cannot request another ad.
    if (std::exchange(_isWaitingForAd, true)) return;
    const RewardedReward reward{RewardedRewardType::MoreLives, LivesPerAd};
    AdHelper::ShowRewarded(RewardedShowSource::MoreLives, reward,
                           [popup = Handle(*this)](AdShowResult result) {
                               if (popup) popup->OnAdEnded(result == AdShowResult::Success);
                           });
}

void MoreLivesPopup::OnAdEnded(bool rewarded) {
    // Cleared before the result is looked at; otherwise a failed or cancelled ad would leave the
    // buttons dead.
    _isWaitingForAd = false;
    if (!rewarded) return;
    ServiceLocator::Get<LifeHelper>().AddLife(LivesPerAd);
    Close();
}

void MoreLivesPopup::CloseClicked() {
    if (!_isWaitingForAd) Close();
}

}  // namespace zb
