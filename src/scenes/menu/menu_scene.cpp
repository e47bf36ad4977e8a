/*
 * Puts the menu scene together on one canvas: the controller first, then the pages and the bottom
 * bar, and last the popup layer, which has a canvas of its own.
 */
#include "scenes/menu/menu_scene.h"

#include "foundation/scene_flow/scene_type.h"
#include "meta/menu/base_page.h"
#include "meta/menu/menu_controller.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_layouts.h"
#include "scenes/popups/popup_layer.h"
#include "scenes/shop/shop_layouts.h"
#include "scenes/sorting_orders.h"

namespace zb {

SceneObject& BuildTitledPage(kit::Node canvas, std::string name, std::string title) {
    auto& page = kit::Cover(canvas, std::move(name));
    kit::Backdrop(page, "screens/backdrop");
    kit::Ribbon(page, std::move(title), kit::Hue::Orange, kit::Top(220), 920);
    // The settings and leaderboard layouts add their page component to the object this gives back.
    return kit::Hidden(page);
}

void BuildMenuScene() {
    auto& canvas = Canvas::Create("Menu", sorting_order::Pages);
    auto& menu = canvas.Object().Add<MenuController>();
    // In the order of PageType; no tab leads to the pages after those.
    menu.pages = {
        BuildShopPage(canvas),        BuildHomePage(canvas, menu), BuildSettingsPage(canvas),
        BuildLeaderboardPage(canvas), BuildTeamPage(canvas),       BuildTempLeaderboardPage(canvas),
    };
    // After the pages, so that the bar is drawn over them, since they cover the whole canvas.
    BuildBottomBar(canvas);
    BuildPopupLayer(SceneType::Menu);
}

}  // namespace zb
