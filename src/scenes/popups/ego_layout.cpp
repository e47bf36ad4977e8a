/*
 * Builds the popup for when the balls run out: a panel with two pages and two versions of its
 * buttons, and a bundle card above it. The pages go into popup.contents in the order they are
 * added, the offer first. The button version with the ad and the bundle card start hidden, while
 * the version for coins alone is visible from the start.
 */
#include <fmt/core.h>

#include "meta/popups/ego_content_item.h"
#include "meta/popups/ego_popup.h"
#include "meta/shop/shop_item_base.h"
#include "platform/ui/canvas.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"
#include "scenes/shop/product_cards.h"

namespace zb {

namespace {

constexpr Vec2 PanelSize{PanelWidth, 1120};
constexpr Vec2 PageSize{820, 630};

AnchoredRect& AddPage(EgoPopup& popup, kit::Node viewport, std::string name, EgoContentType type) {
    auto& page = kit::Group(viewport, std::move(name), PageSize);
    page.Object().Add<EgoContentItem>().contentType = type;
    popup.contents.emplace_back(page);
    return page;
}

void BuildOffer(kit::Node page) {
    auto& showcase = Showcase(page, 440, kit::Top(220));
    // The delays come out as 0.07, 0.14 and 0.21 for the balls, and the amount follows at 0.28, so
    // the number arrives last.
    float delay = 0;
    for (const Vec2& spot : {Vec2(-245, -75), Vec2(-75, -75), Vec2(-160, 68)}) {
        auto& ball = kit::Icon(showcase, "cannonball", 190, kit::At(spot.x, spot.y));
        kit::PopIn(ball, delay += 0.07f);
    }
    auto& amount = kit::Text(showcase, fmt::format("+{}", EgoPopup::EgoMoveRewardCount), kit::Golden(240),
                             {320, 300}, kit::At(185, 5));
    kit::PopIn(amount, 0.28f);
    kit::Pulse(amount, 0.08f, 1.1f);
    kit::Twinkle(showcase, {620, 340});
    Message(page,
            fmt::format("Don't give up! Get {} more balls and keep playing.", EgoPopup::EgoMoveRewardCount),
            kit::Below(showcase, 20));
}

void AddContinueButton(EgoPopup& popup, kit::Node parent, std::string caption, kit::Place place, Vec2 size) {
    const auto button = kit::PriceButton(parent, std::move(caption), place, size);
    button.button.Object().SetName("ContinueButton");
    kit::Pulse(button, 0.03f);
    // Pushed together, so that one index fits both lists: 0 is the button that stands alone, 1 the
    // one beside the ad button.
    popup.egoButtons.push_back(button);
    popup.egoPriceTexts.push_back(button.label);
}

void BuildButtons(EgoPopup& popup, kit::Node panel) {
    // A group of no size is just a point at the main button's place, from which its children are
    // measured.
    auto& coinsOnly = kit::Group(panel, "NoRewarded", Vec2(0), MainButtonPlace);
    AddContinueButton(popup, coinsOnly, "Play On", {}, {740, 190});
    popup.noRewardedParent = coinsOnly.Object();

    auto& withAd = kit::Group(panel, "Rewarded", Vec2(0), MainButtonPlace);
    // The pair reaches from -180 - 200 = -380 to 210 + 170 = 380, which is the panel's inner width
    // of 760, with 20 between the buttons.
    AddContinueButton(popup, withAd, "", kit::At(-180, 0), {400, 180});
    popup.rewardedEgoButton =
        kit::IconButton(withAd, "play_ad", fmt::format("+{}", EgoPopup::RewardedEgoMoveRewardCount),
                        kit::At(210, 0), kit::Hue::Orange, {340, 180});
    popup.rewardedParent = kit::Hidden(withAd);
    popup.closeButton = kit::CloseButton(panel);
}

}  // namespace

BasePopup& BuildEgoPopup(kit::Node layer) {
    auto& popup = kit::Popup<EgoPopup>(layer, "EgoPopup");
    popup.coinPanelTransform = kit::CoinCounter(popup, PopupCoinsPlace).root;
    popup.contentTransform = kit::Group(popup, "Content", PanelSize);
    const auto panel = kit::Panel(popup.contentTransform, "Out of Balls!", PanelSize);
    kit::PopIn(panel, 0, &AnimationHaptics::PlayFailure);

    // Half the height is added because the place is that of the centre: 150 + 315 = 465 puts the
    // top edge 150 under the panel's.
    auto& viewport = kit::Group(panel, "Pages", PageSize, kit::Top(150 + PageSize.y / 2));
    viewport.Object().Add<RectClip>();
    BuildOffer(AddPage(popup, viewport, "OfferPage", EgoContentType::EndGameOffer));
    popup.streakGiftImage =
        StreakWarning(AddPage(popup, viewport, "StreakWarningPage", EgoContentType::StreakWarning),
                      "Give up now and you will lose your win streak!");
    popup.streakGiftSprites = StreakGiftSprites();

    BuildButtons(popup, panel);
    // Hangs from the popup and not from Content, so moving contentTransform leaves the card where
    // it is.
    popup.failOffer = BuildBundleCard(popup, IAPItemType::FailOffer, kit::At(0, -710));
    kit::Tag(popup.failOffer, fmt::format("Includes +{} balls!", EgoPopup::EgoMoveRewardCount),
             kit::Hue::Orange, {560, 96}, kit::Bottom(-10));
    kit::PopIn(popup.failOffer, 0.2f);
    kit::Hidden(popup.failOffer);
    return popup;
}

}  // namespace zb
