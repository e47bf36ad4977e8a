/*
 * Answers what the player has bought by searching the purchases in SaveData anew on each call, so
 * no result is kept here that could go stale.
 */
#include "services/store/persisted_purchases_helper.h"

#include <algorithm>

#include "foundation/player_state/save_data.h"
#include "services/store/iap_library.h"

namespace zb {

bool PersistedPurchasesHelper::GetProductIdBought(std::string_view productId) {
    return std::ranges::count(SaveData::Purchases().purchases, productId, &PersistedPurchaseItem::productId) >
           0;
}

bool PersistedPurchasesHelper::GetIAPItemBought(IAPItemType itemType) {
    const IAPItemData* data = IAPLibrary::GetDataByIAPItemType(itemType);
    // An item type without data in the library counts as not bought.
    return data && GetProductIdBought(data->ProductId);
}

bool PersistedPurchasesHelper::HasAnyPurchases() { return !SaveData::Purchases().purchases.empty(); }

bool PersistedPurchasesHelper::HoldsOrder(std::string_view transactionId) {
    // An empty id is turned away first, as it would match any record whose own transaction id is
    // empty.
    return !transactionId.empty() && std::ranges::count(SaveData::Purchases().purchases, transactionId,
                                                        &PersistedPurchaseItem::transactionId) > 0;
}

}  // namespace zb
