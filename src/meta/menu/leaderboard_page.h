#pragma once

#include <optional>

#include "meta/menu/base_page.h"
#include "meta/menu/leaderboard_item.h"
#include "platform/scene/object_template.h"

namespace zb {

class VuskButton;

/// The world's and the country's best, from sample rows. No tab leads here yet.
class LeaderboardPage final : public BasePage {
public:
    enum class LeaderboardMode { World, Country };

    ObjectTemplate itemTemplate;
    Handle<SceneObject> contentRoot;
    /// Each covers its tab while the other one is selected.
    Handle<SceneObject> worldTabHider, countryTabHider;
    Handle<VuskButton> worldTabButton, countryTabButton;

    void Prepare() override;
    void SelectMode(LeaderboardMode mode);
    void UpdateLeaderboard();
    static LeaderboardData GetMockData(LeaderboardMode mode);

private:
    std::vector<Handle<LeaderboardItem>> _items;
    std::optional<LeaderboardMode> _currentMode;
    bool _preparedOnce = false;
};

}  // namespace zb
