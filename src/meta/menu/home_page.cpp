/*
 * Fills in the home page for the player's current level and routes its buttons to popups. Prepare
 * picks one Play button by the level's difficulty, and a tap on it leads to the prelevel popup or,
 * without a life, to the one for more lives. The no-ads button is refreshed by Prepare and also by
 * a subscription that lasts from creation to destruction, so it can change between two visits.
 */
#include "meta/menu/home_page.h"

#include <fmt/core.h>

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "gameplay/levels/level_loader.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/popup_controller.h"
#include "platform/text/label.h"
#include "services/ads/no_ads_helper.h"

namespace zb {

void HomePage::OnCreate() { NoAdsHelper::OnNoAdsChanged.Add(*this, &HomePage::OnNoAdsUpdated); }

void HomePage::OnDestroy() { NoAdsHelper::OnNoAdsChanged.Remove(*this); }

void HomePage::Prepare() {
    const int level = SaveData::Level();
    // All are hidden first, since the level, and with it the difficulty, may differ from the last
    // time the page was prepared.
    for (auto button : playButtons) button->Object().SetActive(false);
    for (auto text : levelTexts) text->SetText(fmt::format("Level {}", level));

    VuskButton& playButton =
        *playButtons.at(static_cast<std::size_t>(LevelLoader::GetLevel(level).difficulty));
    playButton.Object().SetActive(true);
    playButton.Bind(*this, &HomePage::OnPlayClicked);

    noAdsButton->Bind(*this, &HomePage::OnNoAdsClicked);
    OnNoAdsUpdated();
}

void HomePage::OnPlayClicked() {
    // Unlimited life is enough by itself; the count of lives is asked for only without it.
    const bool mayPlay = TimedInventoryHelper::HasTime(TimedInventoryItemType::UnlimitedLife) ||
                         ServiceLocator::Get<LifeHelper>().HasLife();
    ServiceLocator::Get<PopupController>().Open(mayPlay ? PopupType::Prelevel : PopupType::MoreLives);
}

void HomePage::OnNoAdsClicked() { ServiceLocator::Get<PopupController>().Open(PopupType::NoAds); }

void HomePage::OnNoAdsUpdated() { noAdsButton->Object().SetActive(NoAdsHelper::ShouldShowButton()); }

void HomeCoinPanelController::OnCreate() { button->Bind(*this, &HomeCoinPanelController::OnButtonClick); }

void HomeCoinPanelController::OnButtonClick() {
    ServiceLocator::Get<MenuController>().SelectPage(PageType::Shop);
}

}  // namespace zb
