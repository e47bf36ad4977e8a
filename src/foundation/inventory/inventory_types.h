/*
 * Names the counted and timed goods and the places they come from and go to, and pairs a kind with
 * its quantity in small payloads that can be passed as one value.
 */
#pragma once

namespace zb {

// PrelevelRocket follows as 2, so a zeroed value names no item.
enum class InventoryItemType { Coin = 1, PrelevelRocket };
enum class TimedInventoryItemType { UnlimitedLife = 1 };

enum class InventoryEarnSource { None, LevelWin, Purchase, PrelevelBoosterBuy };
enum class InventorySpendSource { EndGameOffer, MoreLives, Prelevel, PrelevelBoosterBuy };

struct InventoryPayload {
    InventoryItemType type = InventoryItemType::Coin;
    int amount = 0;

    constexpr InventoryItemType Type() const { return type; }
    constexpr int Amount() const { return amount; }
};

struct TimedInventoryPayload {
    TimedInventoryItemType type = TimedInventoryItemType::UnlimitedLife;
    /// In seconds.
    int timeAmount = 0;

    constexpr TimedInventoryItemType Type() const { return type; }
    constexpr int TimeAmount() const { return timeAmount; }
};

}  // namespace zb
