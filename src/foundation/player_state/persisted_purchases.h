#pragma once

#include <string>
#include <vector>

namespace zb {

struct PersistedPurchaseItem {
    std::string productId;
    float price = 0;
    /// An ISO code.
    std::string currency;
    /// The store's order that paid for it; empty in records from before the game kept it. That the order is
    /// here is what tells a later launch that its goods are already the player's.
    std::string transactionId;
};

/// The completed purchases, oldest first. Added to in place, then reported to the save service.
struct PersistedPurchases {
    std::vector<PersistedPurchaseItem> purchases;

    static PersistedPurchases GetDefault() { return {}; }
};

}  // namespace zb
