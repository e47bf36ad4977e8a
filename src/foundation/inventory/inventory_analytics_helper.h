/*
 * Declares the reports for items earned and spent; timed items have one for earning only.
 */
#pragma once

#include "foundation/inventory/inventory_types.h"

namespace zb {

struct InventoryAnalyticsHelper {
    static void SendEarnEvent(InventoryPayload payload, InventoryEarnSource source);
    static void SendEarnEvent(TimedInventoryPayload payload, InventoryEarnSource source);
    static void SendSpendEvent(InventoryPayload payload, InventorySpendSource source);
};

}  // namespace zb
