/*
 * Reads the seconds left once per trigger and gives that number to the item's listeners; an item
 * without listeners simply gets an empty list.
 */
#include "foundation/inventory/timed_inventory_tracker_helper.h"

#include "foundation/inventory/timed_inventory_helper.h"

namespace zb {

void TimedInventoryTrackerHelper::RemoveTracker(TimedInventoryItemType itemType, const Tracked& owner) {
    _trackers[itemType].Remove(owner);
}

void TimedInventoryTrackerHelper::TriggerTrackers(TimedInventoryItemType itemType) {
    const int seconds = TimedInventoryHelper::GetTime(itemType);
    _trackers[itemType].Invoke(seconds);
}

}  // namespace zb
