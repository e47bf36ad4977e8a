/*
 * Ties a label to the trackers of one item while the component is enabled; adding the listener
 * also fills the label at once.
 */
#include "foundation/inventory/timed_inventory_tracker.h"

#include "foundation/inventory/timed_inventory_tracker_helper.h"

namespace zb {

void TimedInventoryTracker::OnEnable() {
    TimedInventoryTrackerHelper::AddTracker(trackedType, *this, &TimedInventoryTracker::OnAmountUpdated);
}

// trackedType must still be what it was in OnEnable, as only that item's list is searched.
void TimedInventoryTracker::OnDisable() { TimedInventoryTrackerHelper::RemoveTracker(trackedType, *this); }

void TimedInventoryTracker::OnAmountUpdated(int seconds) { trackText->SetText(std::to_string(seconds)); }

}  // namespace zb
