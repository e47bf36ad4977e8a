#pragma once

#include <vector>

#include "foundation/registry/service_locator.h"
#include "meta/menu/page_type.h"

namespace zb {

class BasePage;
class CoinCollectTarget;

/// Runs the menu scene: shows one page at a time and welcomes the player back from a level.
class MenuController final : public ServiceBehaviour {
public:
    /// Whether the last attempt was won. Only the debug panel shows it.
    static inline bool IsAfterWin = false;
    /// The last win's reward, until the win popup or the menu flies it into a counter.
    static inline int CoinToCollect = 0;

    /// Indexed by PageType.
    std::vector<Handle<BasePage>> pages;
    Handle<CoinCollectTarget> coinPanelCollectTarget;

    void SelectPage(PageType type);
    PageType GetCurrentPage() const { return _currentPageType; }
    void PlayCoinCollectIfNeeded();

private:
    void OnFirstFrame() override;

    PageType _currentPageType = PageType::Shop;
};

}  // namespace zb
