/*
 * Builds the menu's bottom bar and hands its parts to the navigation controller. Each tab is made
 * twice, as a small item with an icon and as a big one with a caption too, and both carry a button
 * for the same page.
 */
#include "meta/menu/bottom_navigation_controller.h"
#include "platform/input/screen.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_layouts.h"

namespace zb {

namespace {

struct Tab {
    PageType page;
    const char* name;
    const char* caption;
    const char* icon;
};

constexpr Tab Tabs[] = {
    {PageType::Shop, "ShopTab", "Shop", "shop"},
    {PageType::Home, "HomeTab", "Home", "home"},
    {PageType::Settings, "SettingsTab", "Settings", "gear_gold"},
};

/// A piece that stands on the bar's bottom edge and takes whatever size the bar gives it.
AnchoredRect& Slot(kit::Node bar, std::string name, const std::string& art) {
    auto& slot = kit::Group(bar, std::move(name), Vec2(0), kit::Bottom(0));
    // With the pivot on the bottom edge, a slot grows upwards when the bar sizes it. The slot has
    // no size yet, so changing the pivot now doesn't shift it.
    slot.SetPivot({0.5f, 0});
    slot.Object().Add<Image>(kit::Art(art)).catchesPointer = true;
    return slot;
}

/// Gives the face, which squashes while the plate under it stays put.
kit::ButtonParts AddTabButton(kit::Node slot, const Tab& tab, float height) {
    // A third of the screen's width less 6: a width of 1080 would give 354.
    const auto button = kit::PictureButton(slot, "Button", "", {Screen::Width / 3 - 6, height});
    auto& navigation = slot.object.Add<BottomNavigationButton>();
    navigation.pageType = tab.page;
    navigation.button = button;
    return button;
}

BottomNavigationSmallItem& BuildSmallItem(kit::Node bar, const Tab& tab) {
    auto& slot = Slot(bar, tab.name, "kit/tab");
    kit::Icon(AddTabButton(slot, tab, BottomNavigationController::SmallHeight), tab.icon, 156,
              kit::At(0, -12));
    auto& item = slot.Object().Add<BottomNavigationSmallItem>();
    item.rectTransform = slot;
    return item;
}

BottomNavigationBigItem& BuildBigItem(kit::Node bar, const Tab& tab) {
    auto& slot = Slot(bar, tab.name, "kit/tab_selected");
    // The icon and caption share one rectangle, which the item gets as its contentTransform. The
    // icon bobs inside it, so the bob never writes to that rectangle's own position.
    auto& content = kit::Cover(AddTabButton(slot, tab, BottomNavigationController::BigHeight), "Content");
    kit::Bob(kit::Icon(content, tab.icon, 180, kit::At(0, 28)), {0, 8});
    kit::Text(content, tab.caption, kit::Outlined(60, kit::Hue::Blue), {300, 84}, kit::Bottom(52));
    auto& item = slot.Object().Add<BottomNavigationBigItem>();
    item.rectTransform = slot;
    item.contentTransform = content;
    return item;
}

}  // namespace

void BuildBottomBar(kit::Node canvas) {
    auto& bar = kit::Cover(canvas, "BottomBar");
    auto& navigation = bar.Object().Add<BottomNavigationController>();
    navigation.attachedScaler = canvas.GetRect();
    // Both lists are filled in the order of Tabs, so an index means the same tab in either.
    for (const Tab& tab : Tabs) navigation.smallItems.emplace_back(BuildSmallItem(bar, tab));
    // Starts at 1 because there is one separator fewer than there are items.
    for (int gap = 1; gap < BottomNavigationController::ItemCount; ++gap)
        navigation.separators.emplace_back(Slot(bar, "Separator", "kit/tab_separator"));
    for (const Tab& tab : Tabs) navigation.bigItems.emplace_back(BuildBigItem(bar, tab));
}

}  // namespace zb
