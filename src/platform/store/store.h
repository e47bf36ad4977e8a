#pragma once

#include <optional>

#include "platform/core/back_end.h"
#include "platform/core/event.h"
#include "platform/store/store_types.h"

namespace zb {

/// The platform's store. Main thread only unless noted; every notice comes there, in a later frame than the
/// call that caused it.
class Store : public BackEnd<Store> {
public:
    /// Calls `onFinished` on any thread when the attempt is over, however it went.
    virtual void Connect(Action onFinished) = 0;
    /// May also be called from `onFinished`, on whatever thread that runs.
    virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
    /// Also raises OnPurchasePending for each order of an earlier run that was never confirmed.
    virtual void FetchPurchases() = 0;
    /// One of the fetched products.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;

    virtual void Purchase(const std::string& productId) = 0;
    /// Says that the goods are safely the player's. Until then the order comes again at every launch.
    virtual void ConfirmPurchase(const Order& order) = 0;

    Event<const std::vector<Product>&> OnProductsFetched;
    /// With the reason.
    Event<const std::string&> OnProductsFetchFailed;
    Event<const std::optional<Orders>&> OnPurchasesFetched;
    /// With the reason and a message.
    Event<const std::string&, const std::string&> OnPurchasesFetchFailed;
    /// An order has been paid for.
    Event<const Order&> OnPurchasePending;
    Event<const Order&> OnPurchaseConfirmed;
    Event<const Order&, PurchaseFailureReason> OnPurchaseFailed;
};

}  // namespace zb
