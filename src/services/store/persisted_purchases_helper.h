#pragma once

#include <string_view>

#include "services/store/iap_types.h"

namespace zb {

/// Questions to the saved record of purchases.
struct PersistedPurchasesHelper {
    static bool GetProductIdBought(std::string_view productId);
    static bool GetIAPItemBought(IAPItemType itemType);
    static bool HasAnyPurchases();
    /// Whether anything of that store order is in the record, so that its goods are the player's.
    static bool HoldsOrder(std::string_view transactionId);
};

}  // namespace zb
