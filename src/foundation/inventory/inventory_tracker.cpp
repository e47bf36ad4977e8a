/*
 * Ties the label's updates to the component's enabled time; `trackedType` must not change in
 * between, because OnDisable finds the registration by it.
 */
#include "foundation/inventory/inventory_tracker.h"

#include "foundation/inventory/inventory_tracker_helper.h"

namespace zb {

void InventoryTracker::OnEnable() {
    InventoryTrackerHelper::AddTracker(trackedType, *this, &InventoryTracker::OnAmountUpdated);
}

void InventoryTracker::OnDisable() { InventoryTrackerHelper::RemoveTracker(trackedType, *this); }

void InventoryTracker::OnAmountUpdated(int amount) { trackText->SetText(std::to_string(amount)); }

}  // namespace zb
