#pragma once

#include <map>

#include "foundation/inventory/inventory_types.h"
#include "foundation/scene_flow/scene_type.h"

namespace zb {

/// The one way to earn and spend coins and rockets. An unknown item type throws. Main thread only.
class InventoryHelper {
public:
    /// What the player owns, held-back amounts included.
    static int GetAmount(InventoryItemType itemType);
    /// A `delayed` amount is owned at once, but the counters leave it out until it is released.
    static void AddAmount(InventoryPayload payload, bool delayed, InventoryEarnSource source);
    /// False, with nothing changed, if the player owns too little.
    static bool TrySpend(InventoryPayload payload, InventorySpendSource source);

    static int GetDelayedAmount(InventoryItemType itemType);
    /// Releases part of a held-back amount, as its animation reaches the counter.
    static void ReduceDelayedAmount(InventoryPayload payload);
    static void ResetDelays();

private:
    static void SetAmount(InventoryItemType itemType, int amount);
    static void ListenForSceneChanges();
    static void OnSceneChange(SceneType current, SceneType next);

    static inline std::map<InventoryItemType, int> _delayDict;
};

}  // namespace zb
