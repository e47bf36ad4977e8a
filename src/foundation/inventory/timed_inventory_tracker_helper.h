#pragma once

#include <map>

#include "foundation/inventory/inventory_types.h"
#include "platform/core/event.h"

namespace zb {

/// Tells listeners the seconds that are left of an item. They stay across scene changes.
class TimedInventoryTrackerHelper {
public:
    /// `listener` is a method of `owner` or a function, of one int. All the item's listeners are called now.
    template <class Owner, class Listener>
    static void AddTracker(TimedInventoryItemType itemType, Owner& owner, Listener listener) {
        _trackers[itemType].Add(owner, std::move(listener));
        TriggerTrackers(itemType);
    }
    static void RemoveTracker(TimedInventoryItemType itemType, const Tracked& owner);
    static void TriggerTrackers(TimedInventoryItemType itemType);

private:
    static inline std::map<TimedInventoryItemType, Event<int>> _trackers;
};

}  // namespace zb
