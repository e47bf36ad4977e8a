/*
 * Lays out the bottom bar from left to right across the width of the scaler, with one wide item
 * for the selected tab and narrow ones for the others. A selection stores the index, lays the
 * whole bar out anew and then animates the big item that Fit has just activated. Each layout
 * starts with everything hidden and turns on only what it places.
 */
#include "meta/menu/bottom_navigation_controller.h"

#include "platform/ui/anchored_rect.h"

namespace zb {

void BottomNavigationController::SetSelection(int index) {
    _selectedIndex = index;
    Fit();
    bigItems.at(index)->PlaySelectAnimation();
}

void BottomNavigationController::Fit() {
    ResetAll();

    // A separator stands only between two small tabs; with the middle tab selected, that tab takes its room.
    const float width = attachedScaler->Size().x;
    // At a width of 1000 with the first tab selected, the big tab takes 333 and each small one
    // (1000 - 333 - 9) / 2 = 329, which with one separator fills the 1000.
    const float smallWidth = (width - BigWidthRatio * width - SeparatorWidth) / 2;
    const float bigWidth = BigWidthRatio * width + (_selectedIndex == 1 ? SeparatorWidth : 0);

    float x = -width / 2;
    const auto place = [&x](AnchoredRect& rect, Vec2 size) {
        rect.Object().SetActive(true);
        // x is the left edge of the room still free, measured from the bar's centre, so the
        // rectangle's middle lies half its width further on.
        rect.SetAnchoredPosition({x + size.x / 2, 0});
        rect.SetExtraSize(size);
        x += size.x;
    };

    std::size_t separatorsUsed = 0;
    for (int tab = 0; tab < ItemCount; ++tab) {
        if (tab == _selectedIndex) {
            place(*bigItems[tab]->rectTransform, {bigWidth, BigHeight});
            continue;
        }
        place(*smallItems[tab]->rectTransform, {smallWidth, SmallHeight});
        if (tab + 1 < ItemCount && tab + 1 != _selectedIndex)
            place(*separators.at(separatorsUsed++), {SeparatorWidth, SmallHeight});
    }
}

void BottomNavigationController::ResetAll() {
    for (auto item : smallItems) item->Object().SetActive(false);
    for (auto item : bigItems) item->Object().SetActive(false);
    for (auto separator : separators) separator->Object().SetActive(false);
}

}  // namespace zb
