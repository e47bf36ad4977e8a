/*
 * Runs the offer of more moves and passes the player's answer to the game controller. Prepare
 * resets the state left by the last opening, binds the buttons and swaps the music for the losing
 * sound. Coins, a rewarded ad and the fail offer all lead to ContinueLevel, which grants the moves
 * and closes the popup. The close button first moves on to the next page if that one wants to be
 * shown, and otherwise rejects the offer. _isAnswered is shared by these paths, so that only one
 * answer reaches the game.
 */
#include "meta/popups/ego_popup.h"

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/inventory_helper.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/game_controller.h"
#include "gameplay/prelevel_booster_helper.h"
#include "meta/coins/coin_panel_drop.h"
#include "meta/popups/ego_content_item.h"
#include "meta/popups/popup_controller.h"
#include "meta/popups/try_again.h"
#include "meta/shop/shop_item_base.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/ads/ad_helper.h"
#include "services/store/iap_types.h"

namespace zb {

namespace {
constexpr float SlideDuration = 0.4f;
constexpr Vec2 PositionAboveFailOffer{0, 150};
}  // namespace

void EgoPopup::Prepare(const OpenParameters& openParameters) {
    // Ends a drop that may still be running from an earlier opening before its handle is
    // overwritten.
    _coinPanelDrop.Complete();
    _coinPanelDrop = DropCoinPanel(*coinPanelTransform);

    _isAnswered = false;
    _currentContentIndex = 0;
    SetContentItemAnchors(0);

    closeButton->Bind(*this, &EgoPopup::OnCloseClicked);
    for (auto button : egoButtons) button->Bind(*this, &EgoPopup::OnEgoClicked);
    rewardedEgoButton->Bind(*this, &EgoPopup::OnRewardedEgoClicked);
    for (auto text : egoPriceTexts) text->SetText(std::to_string(EgoPrice));
    // The list needs a sprite for every streak count that can be passed, zero included; at()
    // throws for a count beyond it.
    streakGiftImage->SetSprite(streakGiftSprites.at(openParameters.Get<int>("streakCount")));

    auto& audio = ServiceLocator::Get<AudioHelper>();
    audio.StopMusic();
    audio.PlaySfx(AudioType::Lose);

    PrepareFailOffer();
    noRewardedParent->SetActive(!ShouldShowRewardedEgo());
    rewardedParent->SetActive(ShouldShowRewardedEgo());
}

void EgoPopup::PrepareFailOffer() {
    const bool shown = FailOfferEnabled && ShouldShowFailOffer();
    // The popup is reused, so the position is set in both cases; otherwise the content would stay
    // raised after an opening with the fail offer.
    contentTransform->SetAnchoredPosition(shown ? PositionAboveFailOffer : Vec2(0));
    failOffer->Object().SetActive(shown);
    if (shown) failOffer->Init(IAPSource::FailOffer, [this] { ContinueLevel(EgoMoveRewardCount); });
}

bool EgoPopup::ShouldShowFailOffer() const {
    // One past the rocket's unlock level: if that is 8, the offer appears from a level index of 9
    // on.
    const int firstLevel = PrelevelBoosterHelper::GetUnlockLevelForType(PrelevelBoosterType::Rocket) + 1;
    return ControlledKeyHelper::GetBool(ControlledKeys::BundlesEnabled) &&
           ServiceLocator::Get<GameController>().GetLevelIndex() >= firstLevel;
}

void EgoPopup::SetContentItemAnchors(float duration) {
    _slide.Kill();
    _isSlidingContent = duration > 0;
    const auto current = static_cast<float>(_currentContentIndex);
    if (!_isSlidingContent) {
        CenterOn(current);
        return;
    }
    // The slide starts from _centeredPage, wherever the pages stand now, and CenterOn updates that
    // value at each step. Taps on the close button are ignored until OnComplete clears the flag.
    _slide = Tween::To(
                 *this, [this] { return _centeredPage; }, [this](float page) { CenterOn(page); }, current,
                 duration)
                 .SetEase(Ease::InOutSine)
                 .OnComplete([this] { _isSlidingContent = false; });
}

void EgoPopup::CenterOn(float page) {
    _centeredPage = page;
    // An anchor of 0.5 is the middle of the parent, and a step of 1 is its whole width. A quarter
    // of the way from page 0 to page 1, page 0 is at 0.25 and page 1 at 1.25.
    for (std::size_t index = 0; index < contents.size(); ++index)
        contents[index]->SetAnchor({0.5f + static_cast<float>(index) - page, 0.5f});
}

void EgoPopup::OnEgoClicked() {
    if (_isAnswered) return;
    // If the coins do not suffice, the shop opens and _isAnswered stays false, so the player can
    // come back and tap again.
    if (InventoryHelper::TrySpend({InventoryItemType::Coin, EgoPrice}, InventorySpendSource::EndGameOffer))
        ContinueLevel(EgoMoveRewardCount);
    else
        ServiceLocator::Get<PopupController>().Open(PopupType::Shop,
                                                    {{"source", IAPSource::EndGameOfferShop}});
}

void EgoPopup::OnRewardedEgoClicked() {
    if (std::exchange(_isAnswered, true)) return;
    const RewardedReward reward{RewardedRewardType::InLevelMoves, RewardedEgoMoveRewardCount};
    AdHelper::ShowRewarded(RewardedShowSource::RewardedEgo, reward,
                           [popup = Handle(*this)](AdShowResult result) {
                               // The popup may be gone by the time the ad reports its result;
                               // there is then nothing left to continue.
                               if (!popup) return;
                               // Must be cleared before ContinueLevel, which would otherwise
                               // return at its own check. After an ad without success, it lets the
                               // player choose again.
                               popup->_isAnswered = false;
                               if (result == AdShowResult::Success)
                                   popup->ContinueLevel(RewardedEgoMoveRewardCount);
                           });
}

void EgoPopup::ContinueLevel(int moves) {
    if (std::exchange(_isAnswered, true)) return;
    ServiceLocator::Get<GameController>().OnEgoBought(moves);
    Close();
    // Prepare stopped the music, so it has to be started again when the level goes on.
    ServiceLocator::Get<AudioHelper>().PlayMusicForCurrentScene();
}

void EgoPopup::OnCloseClicked() {
    if (_isSlidingContent || _isAnswered) return;
    ++_currentContentIndex;
    // With two pages, the first tap makes the index 1 and slides there if that page wants to be
    // shown; the second makes it 2, past the end, and rejects the offer. A page that does not want
    // to be shown also ends the offer, and those after it are not tried.
    if (_currentContentIndex < std::ssize(contents) &&
        contents[_currentContentIndex]->Object().Get<EgoContentItem>().ShouldShow()) {
        SetContentItemAnchors(SlideDuration);
        return;
    }
    _isAnswered = true;
    ServiceLocator::Get<GameController>().OnEgoRejected();
    OfferAnotherTry(*this, InterShowSource::LevelLose);
}

}  // namespace zb
