#pragma once

#include <optional>
#include <vector>

#include "foundation/registry/service_locator.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"
#include "platform/store/store_types.h"
#include "services/store/granted_orders.h"
#include "services/store/iap_track.h"

namespace zb {

class Store;

/// Sells the catalogue's products through the store. An order's goods reach the disk in one write with its
/// entry in the purchase record, which is what keeps an order that comes again from being granted twice; the
/// order is confirmed only after that write. Main thread only.
class IAPManager final : public ServiceBehaviour {
public:
    /// Makes the overlay from the ObjectTemplate resource "PurchaseCanvas".
    static void Init();

    /// When the prices have arrived.
    Event<> OnProductsUpdated;

    /// Opens the popup that tells the result, after `onComplete` has run.
    void StartPurchase(const std::string& productId, IAPSource source, IAPCallback onComplete = {});
    void StartPurchase(IAPItemType itemType, IAPSource source, IAPCallback onComplete = {});

    std::optional<Price> GetPrice(const std::string& productId) const;
    /// "$4.99", "EUR 4.99", or "---" while there is no price.
    std::string GetPriceString(const std::string& productId) const;
    std::string GetPriceString(IAPItemType itemType) const;

    /// Grants again what the store says the player owns for good. Ignored while a restore is running.
    void RestorePurchases(std::function<void(bool succeeded)> onComplete);

    /// `transactionId` names the store's order, when there is one.
    static void PersistPurchase(const std::string& productId, float price, const std::string& currency,
                                const std::string& transactionId);

private:
    void Initialize();

    void OnProductsFetched(const std::vector<Product>& products);
    void OnProductsFetchFailed(const std::string& reason);
    void OnPurchasesFetched(const std::optional<Orders>& orders);
    void OnPurchasesFetchFailed(const std::string& reason, const std::string& message);
    void OnPurchasePending(const Order& order);
    void OnPurchaseConfirmed(const Order& order);
    void OnPurchaseFailed(const Order& order, PurchaseFailureReason reason);

    std::optional<std::string> FindRefusal(const std::string& productId) const;
    bool IsGranted(const Order& order) const;
    void ProcessPurchaseInternal(const std::string& productId, const std::string& transactionId);
    /// Answers every purchase in flight with Fail.
    void FailOpenPurchases(PurchaseFailureReason reason);
    void FailPurchase(const IAPTrack& track, PurchaseFailureReason reason);
    std::optional<IAPTrack> TakeTrack(const std::string& productId);
    void EndRestore(bool succeeded);

    Store* _store = nullptr;
    std::vector<IAPTrack> _activeTracks;
    GrantedOrders _grantedOrders;
    bool _initialized = false;
    bool _isRestoring = false;
    std::function<void(bool)> _onRestoreComplete;
    Handle<SceneObject> _purchaseCanvas;
};

}  // namespace zb
