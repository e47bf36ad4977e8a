/*
 * Works out the amount to show for an item and sends it to that type's trackers.
 */
#include "foundation/inventory/inventory_tracker_helper.h"

#include "foundation/inventory/inventory_helper.h"
#include "foundation/utils/saturate.h"

namespace zb {

void InventoryTrackerHelper::RemoveTracker(InventoryItemType itemType, const Tracked& owner) {
    _trackers[itemType].Remove(owner);
}

void InventoryTrackerHelper::RemoveAllTrackers() { _trackers.clear(); }

void InventoryTrackerHelper::TriggerTrackers(InventoryItemType itemType) {
    // The held-back part is left out: 150 owned with 50 held back shows 100.
    const int shown =
        SaturatingSubtract(InventoryHelper::GetAmount(itemType), InventoryHelper::GetDelayedAmount(itemType));
    _trackers[itemType].Invoke(shown);
}

}  // namespace zb
