#pragma once

#include <map>

#include "foundation/inventory/inventory_types.h"
#include "platform/core/event.h"

namespace zb {

/// Tells listeners the shown amount of an item: what is owned, less what is held back.
/// Every request for a scene drops all of them.
class InventoryTrackerHelper {
public:
    /// `listener` is a method of `owner` or a function, of one int. All the item's listeners are called now.
    template <class Owner, class Listener>
    static void AddTracker(InventoryItemType itemType, Owner& owner, Listener listener) {
        _trackers[itemType].Add(owner, std::move(listener));
        TriggerTrackers(itemType);
    }
    static void RemoveTracker(InventoryItemType itemType, const Tracked& owner);
    static void RemoveAllTrackers();
    static void TriggerTrackers(InventoryItemType itemType);

private:
    static inline std::map<InventoryItemType, Event<int>> _trackers;
};

}  // namespace zb
