#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

/// An exact decimal amount in the player's own currency.
struct Price {
    static constexpr std::int64_t NanosPerUnit = 1'000'000'000;

    std::int64_t nanos = 0;
    /// ISO 4217.
    std::string currency;

    double Amount() const { return static_cast<double>(nanos) / NanosPerUnit; }
    /// The amount in whole parts of a unit (100 gives cents), halves away from zero.
    std::int64_t RoundedTo(std::int64_t partsPerUnit) const {
        const std::int64_t part = NanosPerUnit / partsPerUnit;
        return (nanos + (nanos < 0 ? -part : part) / 2) / part;
    }
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    Price price;
};

struct Order {
    std::string transactionId;
    /// Empty when the store doesn't say.
    std::vector<std::string> productIds;
};

struct Orders {
    std::vector<Order> confirmed;
    std::vector<Order> pending;
    std::vector<Order> deferred;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    ValidationFailure,
    StoreNotConnected,
    PurchaseMissing,
    Unknown,
};

std::string_view ToString(PurchaseFailureReason reason);

}  // namespace zb
