/*
 * Builds the popup for getting lives back, as two complete panels of which one also has a button
 * for an ad. Both add their buttons to the same lists in MoreLivesPopup, so it can treat the two
 * panels alike. The life count and the timer have trackers on the text objects themselves.
 */
#include "foundation/lives/life_trackers.h"
#include "meta/popups/more_lives_popup.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

constexpr Vec2 ButtonSize{680, 190};
// A button's height of 190 and a gap of 20.
constexpr float ButtonPitch = 210;

void BuildLivesAndTimer(kit::Node panel) {
    auto& showcase = Showcase(panel, 440, kit::Top(370));
    auto& heart = kit::Icon(showcase, "heart", 380);
    kit::PopIn(heart);
    kit::Pulse(heart, 0.07f, 1);
    auto& count = kit::Text(heart, "", kit::Outlined(180, kit::Hue::Red), {220, 230}, kit::At(0, 22));
    count.Object().Add<LifeCountTracker>().countText = count;

    auto& row = kit::Group(panel, "NextLife", {PanelInnerWidth, 130}, kit::Below(showcase, 44));
    kit::Text(row, "Next life in", kit::OnCream(58), {350, 90}, kit::Left(185, 4));
    auto& pill = kit::Picture(row, "kit/pill", {330, 104}, kit::Right(175));
    kit::Icon(pill, "clock", 124, kit::Left(22, 4));
    auto& time = kit::Text(pill, "", kit::OnCream(58), {210, 76}, kit::At(36, 9));
    time.Object().Add<LifeTimerTracker>().timeText = time;
}

SceneObject& BuildContent(MoreLivesPopup& popup, bool offersAd) {
    // With the ad button the panel is 1330 high rather than 1120, and the refill button rises from
    // 205 to 415, which leaves the main button's place to the ad.
    const float adRoom = offersAd ? ButtonPitch : 0;
    const auto panel =
        kit::Panel(popup, "More Lives", {PanelWidth, 1120 + adRoom}, kit::Hue::Red, kit::At(0, 20));
    BuildLivesAndTimer(panel);

    const auto refill =
        kit::PriceButton(panel, "Refill", kit::Bottom(MainButtonPlace.offset.y + adRoom), ButtonSize);
    popup.coinRefillButtons.push_back(refill);
    popup.refillPriceTexts.push_back(refill.label);
    if (offersAd) {
        const auto watchAd =
            kit::IconButton(panel, "play_ad", "+1 Life", MainButtonPlace, kit::Hue::Orange, ButtonSize);
        watchAd.button.Object().SetName("AdRefillButton");
        popup.adRefillButtons.push_back(watchAd);
    }
    popup.closeButtons.push_back(kit::CloseButton(panel));
    return kit::Hidden(panel);
}

}  // namespace

BasePopup& BuildMoreLivesPopup(kit::Node layer) {
    auto& popup = kit::Popup<MoreLivesPopup>(layer, "MoreLivesPopup");
    kit::CoinCounter(popup, PopupCoinsPlace);
    // This order sets the indices: in the lists that both panels fill, 0 belongs to the panel with
    // the ad and 1 to the one without. adRefillButtons gets a single entry.
    popup.rewardedContent = BuildContent(popup, true);
    popup.noRewardedContent = BuildContent(popup, false);
    return popup;
}

}  // namespace zb
