/*
 * Builds the popup that sells a booster and hands PrelevelBoosterBuyPopup the parts it works with:
 * header, icon, count, price and buttons.
 */
#include "meta/prelevel/prelevel_booster_buy_popup.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

BasePopup& BuildBoosterBuyPopup(kit::Node layer) {
    auto& popup = kit::Popup<PrelevelBoosterBuyPopup>(layer, "PrelevelBoosterBuyPopup");
    kit::CoinCounter(popup, PopupCoinsPlace);
    const auto panel = kit::Panel(popup, "", {PanelWidth, 1120}, kit::Hue::Orange, kit::At(0, 20));
    popup.headerText = panel.label;

    auto& showcase = Showcase(panel, 440, kit::Top(370));
    popup.boosterIcon = kit::Picture(showcase, "", Vec2(360), kit::At(-40, 0));
    // One entry, so 0 is the only valid index; a second booster needs its sprite added after it.
    popup.boosterIconSprites = {kit::Art("icons/rocket")};
    kit::PopIn(popup.boosterIcon);
    kit::Bob(popup.boosterIcon, {12, 12}, 1.4f);
    popup.boosterCountText = kit::Text(showcase, "", kit::Golden(150), {260, 190}, kit::At(180, -95));
    // Starts 0.15 after the icon, so that the two are seen to arrive one after the other.
    kit::PopIn(popup.boosterCountText, 0.15f);
    kit::Twinkle(showcase, {620, 340});
    Message(panel, "Start every stage of a level with a volley of rockets!", kit::Below(showcase, 30));

    const auto buy = kit::PriceButton(panel, "Buy", MainButtonPlace);
    popup.buyButton = buy;
    popup.priceText = buy.label;
    popup.closeButton = kit::CloseButton(panel);
    return popup;
}

}  // namespace zb
