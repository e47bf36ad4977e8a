#pragma once

#include <string>
#include <vector>

namespace zb {

struct PersistedPurchaseItem {
    std::string productId;
    float price = 0;
    /// An ISO code.
    std::string currency;
};

/// The completed purchases, oldest first. Added to in place, then reported to the save service.
struct PersistedPurchases {
    std::vector<PersistedPurchaseItem> purchases;

    static PersistedPurchases GetDefault() { return {}; }
};

}  // namespace zb
