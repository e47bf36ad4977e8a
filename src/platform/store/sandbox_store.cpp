#include "platform/store/sandbox_store.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/uuid.h"
#include "platform/stand_in/stand_in.h"
#include "platform/storage/resources.h"
#include "platform/store/sandbox_ledger.h"

namespace zb {
namespace {

SandboxListing ToListing(const ProductDefinition& definition, const nlohmann::json& listed) {
    const Price price{listed.at("cents").get<std::int64_t>() * (Price::NanosPerUnit / 100), "USD"};
    return {{definition.id, definition.type, listed.at("title"), price},
            listed.at("description"),
            listed.at("picture")};
}

}  // namespace

void SandboxStore::Connect(Action onFinished) { StandIn::AnswerAfter(0, std::move(onFinished)); }

void SandboxStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    StandIn::AnswerAfter(0, [this, definitions = std::move(definitions)] { AnswerProducts(definitions); });
}

void SandboxStore::AnswerProducts(const std::vector<ProductDefinition>& definitions) {
    std::vector<Product> products;
    try {
        const auto listed = nlohmann::json::parse(Resources::LoadText("sandbox_store").value_or(""));
        for (const ProductDefinition& definition : definitions) {
            if (!listed.contains(definition.storeSpecificId)) continue;
            _listings[definition.id] = ToListing(definition, listed[definition.storeSpecificId]);
            products.push_back(_listings[definition.id].product);
        }
    } catch (const std::exception& error) {
        return OnProductsFetchFailed.Invoke(error.what());
    }
    OnProductsFetched.Invoke(products);
}

std::optional<Product> SandboxStore::FindProduct(const std::string& id) const {
    const auto listing = _listings.find(id);
    return listing == _listings.end() ? std::nullopt : std::optional(listing->second.product);
}

void SandboxStore::FetchPurchases() {
    StandIn::AnswerAfter(0, [this] { AnswerPurchases(); });
}

void SandboxStore::AnswerPurchases() {
    Orders orders;
    try {
        orders = ReadOrders();
    } catch (const std::system_error& error) {
        return OnPurchasesFetchFailed.Invoke("StoreUnavailable", error.what());
    }
    OnPurchasesFetched.Invoke(orders);
    for (const Order& order : orders.pending) Deliver(order);
}

Orders SandboxStore::ReadOrders() const {
    const auto isOwnedForGood = [this](const std::string& productId) {
        const auto product = FindProduct(productId);
        return product && product->type != ProductType::Consumable;
    };
    Orders orders;
    for (const auto& [order, isConfirmed] : SandboxLedger::Read()) {
        if (!isConfirmed)
            orders.pending.push_back(order);
        else if (std::ranges::any_of(order.productIds, isOwnedForGood))
            orders.confirmed.push_back(order);
    }
    return orders;
}

void SandboxStore::Purchase(const std::string& productId) {
    const Order order{Uuid::New().Hyphenated(), {productId}};
    if (!_listings.contains(productId)) return Fail(order, PurchaseFailureReason::ProductUnavailable);
    ShowSandboxPurchaseSheet(_listings[productId], [this, order](SheetAnswer answer) {
        switch (answer) {
            case SheetAnswer::Confirm: return Pay(order);
            case SheetAnswer::Cancel: return Fail(order, PurchaseFailureReason::UserCancelled);
            case SheetAnswer::Decline: return Fail(order, PurchaseFailureReason::PaymentDeclined);
        }
    });
}

void SandboxStore::Pay(const Order& order) {
    try {
        SandboxLedger::AddPaid(order);
    } catch (const std::system_error& error) {
        Log::Warning("[SandboxStore] Couldn't record the order. {}", error.what());
        return Fail(order, PurchaseFailureReason::PurchasingUnavailable);
    }
    StandIn::AnswerAfter(0, [this, order] { Deliver(order); });
}

void SandboxStore::Deliver(const Order& order) {
    if (_delivered.insert(order.transactionId).second) OnPurchasePending.Invoke(order);
}

void SandboxStore::Fail(const Order& order, PurchaseFailureReason reason) {
    StandIn::AnswerAfter(0, [this, order, reason] { OnPurchaseFailed.Invoke(order, reason); });
}

void SandboxStore::ConfirmPurchase(const Order& order) {
    try {
        SandboxLedger::Confirm(order);
    } catch (const std::system_error& error) {
        return Log::Warning("[SandboxStore] Couldn't record the confirmation. {}", error.what());
    }
    StandIn::AnswerAfter(0, [this, order] { OnPurchaseConfirmed.Invoke(order); });
}

}  // namespace zb
