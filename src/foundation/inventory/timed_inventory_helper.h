#pragma once

#include "foundation/inventory/inventory_types.h"

namespace zb {

/// Goods that run down with the wall clock. Both the seconds left and their end are saved, and reconciled
/// once a second, so that setting the clock never adds time. An unknown item type throws. Main thread only.
class TimedInventoryHelper {
public:
    /// The seconds that are left.
    static int GetTime(TimedInventoryItemType itemType);
    static bool HasTime(TimedInventoryItemType itemType) { return GetTime(itemType) > 0; }

    /// Unlimited-life time also fills the lives.
    static void AddTime(TimedInventoryPayload payload, InventoryEarnSource source);
    /// The same, unreported.
    static void AddTimeForTest(TimedInventoryPayload payload);

private:
    static void EnsureStarted();
    static int GetEnd(TimedInventoryItemType itemType);
    static void SetTime(TimedInventoryItemType itemType, int seconds);
    static void SetEnd(TimedInventoryItemType itemType, int unixSeconds);
    static void Check(TimedInventoryItemType itemType);
    static void CheckAll();
    static void Extend(TimedInventoryPayload payload);

    static inline bool _started = false;
};

}  // namespace zb
