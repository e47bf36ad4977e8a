/*
 * Starts the menu scene and switches its pages. A switch moves the bottom bar first, then prepares
 * and shows the chosen page and hides the others.
 */
#include "meta/menu/menu_controller.h"

#include "meta/coins/coin_collect_target.h"
#include "meta/menu/base_page.h"
#include "meta/menu/bottom_navigation_controller.h"
#include "meta/review/rate_us_helper.h"

namespace zb {

void MenuController::OnFirstFrame() {
    PlayCoinCollectIfNeeded();
    // The current page starts out as Shop, so this call gets past the check in SelectPage and sets
    // up the bar and the pages.
    SelectPage(PageType::Home);
    RateUsHelper::TryShowRateUs();
}

void MenuController::PlayCoinCollectIfNeeded() {
    // The exchange empties the static count, so the same reward is not played again when the menu
    // next starts.
    if (CoinToCollect > 0) coinPanelCollectTarget->PlayReward(std::exchange(CoinToCollect, 0), 1.0f);
}

void MenuController::SelectPage(PageType type) {
    if (type == _currentPageType) return;
    _currentPageType = type;
    const int selected = static_cast<int>(type);
    ServiceLocator::Get<BottomNavigationController>().SetSelection(selected);
    for (int index = 0; index < std::ssize(pages); ++index) {
        if (index == selected) {
            // Prepare comes before Show, so the page is filled in before it is made active.
            pages[index]->Prepare();
            pages[index]->Show();
        } else {
            pages[index]->Hide();
        }
    }
}

}  // namespace zb
