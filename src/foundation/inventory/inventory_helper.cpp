/*
 * Keeps the owned amounts in SaveData and the held-back parts in a map in memory. Earning and
 * spending both go through SetAmount, which stores the new total and then tells the trackers, and
 * each sends an analytics event afterwards. A delayed earning is also entered in the map, which
 * the trackers subtract from the total until it is reduced or reset. Changing the map therefore
 * never changes what the player owns, but has to be followed by a trigger.
 */
#include "foundation/inventory/inventory_helper.h"

#include <fmt/core.h>

#include "foundation/inventory/inventory_analytics_helper.h"
#include "foundation/inventory/inventory_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/utils/saturate.h"

namespace zb {
namespace {

// Being marked as not returning lets GetAmount end in this call without a return value.
[[noreturn]] void ThrowNotDefined(InventoryItemType itemType, std::string_view operation) {
    throw std::invalid_argument(
        fmt::format("{} is not defined in {}", static_cast<int>(itemType), operation));
}

}  // namespace

int InventoryHelper::GetAmount(InventoryItemType itemType) {
    switch (itemType) {
        case InventoryItemType::Coin: return SaveData::Coins();
        case InventoryItemType::PrelevelRocket: return SaveData::PrelevelRocket();
    }
    ThrowNotDefined(itemType, "GetAmount");
}

void InventoryHelper::SetAmount(InventoryItemType itemType, int amount) {
    switch (itemType) {
        case InventoryItemType::Coin: SaveData::SetCoins(amount); break;
        case InventoryItemType::PrelevelRocket: SaveData::SetPrelevelRocket(amount); break;
        default: ThrowNotDefined(itemType, "SetAmount");
    }
    InventoryTrackerHelper::TriggerTrackers(itemType);
}

void InventoryHelper::AddAmount(InventoryPayload payload, bool delayed, InventoryEarnSource source) {
    SetAmount(payload.type, SaturatingAdd(GetAmount(payload.type), payload.amount));
    InventoryAnalyticsHelper::SendEarnEvent(payload, source);
    if (delayed) {
        ListenForSceneChanges();
        // Delays of the same type add up. SetAmount's trigger ran before this entry, so another
        // must follow: with 100 coins and a delayed 50, the first one shows 150 and the second
        // 100.
        _delayDict[payload.type] = SaturatingAdd(GetDelayedAmount(payload.type), payload.amount);
    }
    InventoryTrackerHelper::TriggerTrackers(payload.type);
}

bool InventoryHelper::TrySpend(InventoryPayload payload, InventorySpendSource source) {
    const int owned = GetAmount(payload.type);
    // Spending the exact amount owned is allowed and leaves 0.
    if (owned < payload.amount) return false;
    SetAmount(payload.type, SaturatingSubtract(owned, payload.amount));
    InventoryAnalyticsHelper::SendSpendEvent(payload, source);
    return true;
}

int InventoryHelper::GetDelayedAmount(InventoryItemType itemType) {
    const auto delay = _delayDict.find(itemType);
    return delay == _delayDict.end() ? 0 : delay->second;
}

void InventoryHelper::ReduceDelayedAmount(InventoryPayload payload) {
    const auto delay = _delayDict.find(payload.type);
    if (delay == _delayDict.end()) return;
    // Releasing more than is held back stops at 0, or the counter would show more than the player
    // owns.
    delay->second = std::max(0, SaturatingSubtract(delay->second, payload.amount));
    InventoryTrackerHelper::TriggerTrackers(payload.type);
}

void InventoryHelper::ResetDelays() {
    // Cleared before the triggers, so that they show the full amounts. A new item type has to be
    // added to the list below.
    _delayDict.clear();
    for (const auto itemType : {InventoryItemType::Coin, InventoryItemType::PrelevelRocket})
        InventoryTrackerHelper::TriggerTrackers(itemType);
}

void InventoryHelper::ListenForSceneChanges() {
    // The static is initialized on the first call only, so repeated delayed earnings don't add a
    // second listener.
    [[maybe_unused]] static const ListenerId once = SceneHandler::OnSceneChange.Add(OnSceneChange);
}

// Coins that were won in a level stay held back on the way to the menu, which flies them in.
void InventoryHelper::OnSceneChange(SceneType current, SceneType next) {
    // Leaving the menu or going from one level to another releases everything at once; going from
    // gameplay to the menu doesn't.
    if (current == SceneType::Menu || (current == SceneType::Gameplay && next == SceneType::Gameplay))
        ResetDelays();
}

}  // namespace zb
