#pragma once

#include <vector>

#include "foundation/registry/service_locator.h"
#include "meta/menu/bottom_navigation_items.h"

namespace zb {

/// The bar of tabs at the bottom of the menu. The selected tab is drawn by its big item, the others by their
/// small ones.
class BottomNavigationController final : public ServiceBehaviour {
public:
    static constexpr float BigWidthRatio = 0.333f;
    static constexpr float BigHeight = 304;
    static constexpr float SmallHeight = 227;
    static constexpr float SeparatorWidth = 9;
    static constexpr int ItemCount = 3;

    /// The rectangle whose width the bar fills.
    Handle<AnchoredRect> attachedScaler;
    /// Both are indexed by PageType.
    std::vector<Handle<BottomNavigationSmallItem>> smallItems;
    std::vector<Handle<BottomNavigationBigItem>> bigItems;
    std::vector<Handle<AnchoredRect>> separators;

    void SetSelection(int index);
    /// Lays the tabs out for the current selection.
    void Fit();
    /// Hides every item and separator.
    void ResetAll();

private:
    int _selectedIndex = 0;
};

}  // namespace zb
