#include "platform/store/store_types.h"

#include <array>

namespace zb {

std::string_view ToString(PurchaseFailureReason reason) {
    constexpr std::array Names{"PurchasingUnavailable",
                               "ExistingPurchasePending",
                               "ProductUnavailable",
                               "SignatureInvalid",
                               "UserCancelled",
                               "PaymentDeclined",
                               "DuplicateTransaction",
                               "ValidationFailure",
                               "StoreNotConnected",
                               "PurchaseMissing",
                               "Unknown"};
    return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace zb
