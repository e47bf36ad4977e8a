/*
 * Shows a leaderboard built from fixed sample names, with one tab for the world and one for the
 * country. The first Prepare binds the tabs and selects the world; after that a tap on a tab
 * changes the mode, swaps the covers and refills the rows.
 */
#include "meta/menu/leaderboard_page.h"

#include <array>

#include "foundation/buttons/vusk_button.h"

namespace zb {

namespace {

constexpr std::array SampleNicknames{"TinCanTess", "BigBoomBen",  "JamJarJo",   "Ninepin",      "CannonKim",
                                     "Wobbles",    "TopplingTom", "MissFizz",   "CrateCrusher", "Pip",
                                     "IceboxIda",  "Bullseye",    "RollyPolly", "Sparky",       "BarrelBo",
                                     "DizzyDot",   "LastShotLou"};
constexpr const char* SampleCountry = " GB";
constexpr int SampleLevel = 256;

}  // namespace

void LeaderboardPage::Prepare() {
    // The setup runs once, so a later visit finds the tab that the player left selected.
    if (std::exchange(_preparedOnce, true)) return;
    worldTabButton->Bind(*this, [this] { SelectMode(LeaderboardMode::World); });
    countryTabButton->Bind(*this, [this] { SelectMode(LeaderboardMode::Country); });
    SelectMode(LeaderboardMode::World);
}

void LeaderboardPage::SelectMode(LeaderboardMode mode) {
    // The mode is empty until the first selection, so the World that Prepare asks for gets past
    // this check and fills the rows.
    if (_currentMode == mode) return;
    _currentMode = mode;
    worldTabHider->SetActive(mode != LeaderboardMode::World);
    countryTabHider->SetActive(mode != LeaderboardMode::Country);
    UpdateLeaderboard();
}

void LeaderboardPage::UpdateLeaderboard() {
    const LeaderboardData board = GetMockData(_currentMode.value_or(LeaderboardMode::World));
    for (std::size_t row = 0; row < board.data.size(); ++row) {
        // Rows are created only when the data outruns them and are then reused: the 17 names
        // create 17 rows the first time and none on a change of tab.
        if (row == _items.size())
            _items.emplace_back(itemTemplate.Instantiate(contentRoot.Get()).Get<LeaderboardItem>());
        _items[row]->Prepare(board.data[row]);
    }
}

LeaderboardData LeaderboardPage::GetMockData(LeaderboardMode mode) {
    LeaderboardData board;
    int rank = 0;
    // Each name is copied into a string, so that the suffix can be added: "Pip" becomes "Pip GB".
    for (std::string nickname : SampleNicknames) {
        if (mode == LeaderboardMode::Country) nickname += SampleCountry;
        board.data.push_back({++rank, std::move(nickname), SampleLevel});
    }
    return board;
}

}  // namespace zb
