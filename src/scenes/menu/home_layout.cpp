#include "meta/coins/coin_collect_target.h"
#include "meta/menu/home_page.h"
#include "meta/menu/menu_controller.h"
#include "scenes/menu/menu_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

using kit::Hue;

void BuildFair(kit::Node page) {
    kit::Backdrop(page, "screens/home");
    kit::Bob(kit::Picture(page, "screens/cloud", {260, 130}, kit::Top(440, 250)), {170, 0}, 26);
    kit::Bob(kit::Picture(page, "screens/cloud", {200, 100}, kit::Top(800, -170)), {-150, 0}, 19);

    auto& logo = kit::Picture(page, "screens/logo", kit::Top(590));
    kit::PopIn(logo);
    kit::Bob(logo, {0, 18}, 3.2f);
    kit::Sway(logo, 1.2f, 5);
    kit::Twinkle(logo, {900, 260});
    kit::Twinkle(page, {460, 320}, kit::Top(1300));
}

void AddPlayButton(HomePage& page, const DifficultyLook& look, bool isNormal) {
    const auto button =
        kit::IconButton(page, "play", "Play", kit::Bottom(510), isNormal ? Hue::Green : look.hue, {760, 240});
    kit::PopIn(button, 0.1f);
    kit::Pulse(button);
    if (!isNormal) DifficultyTag(button, look, kit::Top(-28));
    page.playButtons.push_back(button);
    page.levelTexts.push_back(button.label);
    kit::Hidden(button);
}

Handle<VuskButton> BuildNoAdsButton(kit::Node page) {
    const auto button = kit::PictureButton(page, "NoAdsButton", "", Vec2(190), kit::TopLeft(130, 870));
    kit::Glow(button, 300, {}, White);
    kit::Sway(kit::Icon(button, "no_ads", 170), 7, 2);
    kit::Tag(button, "No Ads", Hue::Red, {200, 70}, kit::Bottom(-8)).plate.catchesPointer = true;
    kit::PopIn(button, 0.2f);
    return button;
}

}  // namespace

BasePage& BuildHomePage(kit::Node canvas, MenuController& menu) {
    auto& page = kit::Cover(canvas, "HomePage").Object().Add<HomePage>();
    BuildFair(page);
    for (const DifficultyLook& look : DifficultyLooks)
        AddPlayButton(page, look, &look == &DifficultyLooks.front());
    page.noAdsButton = BuildNoAdsButton(page);

    kit::LifeCounter(page, kit::TopLeft(260, 130));
    const auto coins = kit::CoinCounter(page, kit::TopRight(250, 130), kit::Plus::Yes);
    coins.root.Object().Add<HomeCoinPanelController>().button = coins.button;
    menu.coinPanelCollectTarget = AddCoinCollectTarget(coins);
    return page;
}

}  // namespace zb
