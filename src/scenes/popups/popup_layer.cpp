/*
 * Fills one canvas with the popups a scene can open and hands them to its PopupController. A
 * common set is built for both kinds of scene, and the rest depends on whether it is a level.
 */
#include "scenes/popups/popup_layer.h"

#include "foundation/scene_flow/scene_type.h"
#include "meta/popups/popup_controller.h"
#include "meta/prelevel/prelevel_popup.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/prelevel_tutorials.h"
#include "scenes/popups/purchase_result_popups.h"
#include "scenes/shop/shop_layouts.h"
#include "scenes/sorting_orders.h"

namespace zb {

void BuildPopupLayer(SceneType scene) {
    const bool inLevel = scene == SceneType::Gameplay;
    auto& layer = Canvas::Create("Popups", sorting_order::Popups);
    auto& popups = layer.Object().Add<PopupController>();
    // The pages' starry backdrop by night, since behind some popups the tint is all there is to see.
    auto& tint = kit::Tint(layer, Color::Hex(0x8C5466));
    tint.SetSprite(kit::Art("screens/backdrop"));
    // Made before the popups, so that it lies behind them.
    popups.tint = kit::Hidden(tint);

    popups.prelevelPopup =
        BuildPrelevelPopup(layer, inLevel ? PrelevelPopupType::TryAgain : PrelevelPopupType::Menu);
    popups.prelevelBoosterBuyPopup = BuildBoosterBuyPopup(layer);
    popups.moreLivesPopup = BuildMoreLivesPopup(layer);
    popups.shopPopup = BuildShopPopup(layer);
    // The branch not taken leaves its handles unset here: winPopup, egoPopup and levelExitPopup in
    // the menu, noAdsPopup in a level. Code that serves both scenes has to allow for that.
    if (inLevel) {
        popups.winPopup = BuildWinPopup(layer);
        popups.egoPopup = BuildEgoPopup(layer);
        popups.levelExitPopup = BuildExitPopup(layer);
    } else {
        popups.noAdsPopup = BuildNoAdsPopup(layer);
    }
    BuildPurchaseResultPopups(popups, layer);
    BuildPrelevelTutorials();
}

}  // namespace zb
