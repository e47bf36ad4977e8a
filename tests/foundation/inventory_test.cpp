/*
 * Compares the saved balance, the amount a tracker shows and the analytics events after each
 * change to the inventory. Coins that are held back belong to the player at once, but stay out of
 * the shown amount until they are released.
 */
#include <climits>

#include "foundation/inventory/inventory_helper.h"
#include "foundation/inventory/inventory_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "services/services_test.h"

namespace zb {
namespace {

using enum InventoryItemType;

class Inventory : public ServicesTest {
protected:
    Inventory() {
        StartAnalytics();
        // Keeps the last amount the tracker was told. The save begins with 1000 coins, which the
        // numbers in the tests build on.
        InventoryTrackerHelper::AddTracker(Coin, SceneObject::Create("Counter"),
                                           [this](int coins) { shown = coins; });
    }

    int shown = 0;
};

TEST_F(Inventory, HeldBackCoinsAreOwnedAtOnceAndShownAsTheyAreReleased) {
    InventoryHelper::AddAmount({Coin, 50}, true, InventoryEarnSource::LevelWin);
    EXPECT_EQ(SaveData::Coins(), 1050);
    EXPECT_EQ(shown, 1000);
    InventoryHelper::ReduceDelayedAmount({Coin, 20});
    EXPECT_EQ(shown, 1020);
    // Only 30 coins are still held back, so asking for 99 releases those 30 and the display stops
    // at 1050 instead of 1119.
    InventoryHelper::ReduceDelayedAmount({Coin, 99});
    EXPECT_EQ(shown, 1050);
}

TEST_F(Inventory, SpendsAllThatIsOwnedAndNoMoreAndReportsOnlyWhatHappened) {
    InventoryHelper::AddAmount({Coin, 50}, true, InventoryEarnSource::LevelWin);
    // One coin too many must change nothing and send no event. The next line then spends the whole
    // 1050, including the 50 still held back.
    EXPECT_FALSE(InventoryHelper::TrySpend({Coin, 1051}, InventorySpendSource::MoreLives));
    EXPECT_TRUE(InventoryHelper::TrySpend({Coin, 1050}, InventorySpendSource::EndGameOffer));
    EXPECT_TRUE(InventoryHelper::TrySpend({PrelevelRocket, 1}, InventorySpendSource::Prelevel));
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(SaveData::PrelevelRocket(), 2);

    const auto spent = Sent("inventory_spent");
    ASSERT_EQ(spent.size(), 2u);
    // Comparing the dumped text also pins the order of the fields, not just their values.
    EXPECT_TRUE(
        spent[0].dump().starts_with(R"({"item_type":"coin","item_amount":1050,"source":"end_game_offer")"));
    EXPECT_TRUE(spent[1].dump().starts_with(R"({"item_type":"","item_amount":1,"source":"prelevel")"));
    EXPECT_EQ(Sent("inventory_earned").at(0)["source"], "level_win");
}

TEST_F(Inventory, HeldBackCoinsSurviveOnlyTheWayFromALevelToTheMenu) {
    using enum SceneType;
    // The last number is what stays held back. The first case leaves its 20 behind, so the second
    // begins with 40 and must still end at 0.
    const std::tuple<SceneType, SceneType, int> cases[]{
        {Gameplay, Menu, 20}, {Menu, Gameplay, 0}, {Gameplay, Gameplay, 0}};
    for (const auto& [from, to, heldBack] : cases) {
        InventoryHelper::AddAmount({Coin, 20}, true, InventoryEarnSource::LevelWin);
        SceneHandler::OnSceneChange.Invoke(from, to);
        EXPECT_EQ(InventoryHelper::GetDelayedAmount(Coin), heldBack)
            << ToString(from) << " to " << ToString(to);
    }
}

TEST_F(Inventory, AHugeBalanceStaysHuge) {
    // Adding 100,000 here would overflow an int, so the sum has to stop at INT_MAX.
    SaveData::SetCoins(INT_MAX - 1);
    InventoryHelper::AddAmount({Coin, 100'000}, false, InventoryEarnSource::Purchase);
    EXPECT_EQ(shown, INT_MAX);
}

TEST_F(Inventory, AnUnknownItemThrowsAndIsNotReported) {
    // The value 7 is no known item. The exception must come before the event is sent.
    EXPECT_THROW(InventoryHelper::AddAmount({InventoryItemType{7}, 1}, false, InventoryEarnSource::None),
                 std::invalid_argument);
    EXPECT_TRUE(Sent("inventory_earned").empty());
}

}  // namespace
}  // namespace zb
