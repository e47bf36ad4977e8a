#pragma once

#include <map>
#include <set>

#include "platform/store/sandbox_purchase_sheet.h"
#include "platform/store/store.h"

namespace zb {

/// Stands in for the platform's store. It sells what data/sandbox_store.json lists, in US dollars, for no
/// money. Like a store's test account, it lets a product that is owned for good be bought again.
class SandboxStore final : public Store {
public:
    void Connect(Action onFinished) override;
    void FetchProducts(std::vector<ProductDefinition> definitions) override;
    void FetchPurchases() override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const Order& order) override;

private:
    void AnswerProducts(const std::vector<ProductDefinition>& definitions);
    void AnswerPurchases();
    Orders ReadOrders() const;
    void Pay(const Order& order);
    void Deliver(const Order& order);
    void Fail(const Order& order, PurchaseFailureReason reason);

    std::map<std::string, SandboxListing> _listings;
    /// The transactions that the game has been given in this launch.
    std::set<std::string> _delivered;
};

}  // namespace zb
