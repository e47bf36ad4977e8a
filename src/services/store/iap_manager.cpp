/*
 * Carries a purchase from the player's request to the store's confirmation. StartPurchase keeps a
 * track of the request and shows the overlay; the store answers later through the event handlers,
 * which find the track by product id. A pending order is granted and recorded, then saved, then
 * confirmed; one granted before goes straight to saving and confirming. A failure takes the track
 * out, answers its callback and opens a popup. Fetched purchases are acted on only while
 * _isRestoring is set, and then grant again only what isn't consumable.
 */
#include "services/store/iap_manager.h"

#include <algorithm>

#include "foundation/inventory/inventory_helper.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/player_state/save_format.h"
#include "foundation/registry/kept_object.h"
#include "foundation/utils/common_utils.h"
#include "meta/popups/popup_controller.h"
#include "platform/core/errors.h"
#include "platform/core/uuid.h"
#include "platform/device/device.h"
#include "platform/scene/object_template.h"
#include "platform/storage/resources.h"
#include "platform/store/store.h"
#include "services/ads/no_ads_helper.h"
#include "services/store/iap_library.h"
#include "services/store/persisted_purchases_helper.h"
#include "services/store/purchase_reports.h"

namespace zb {
namespace {

constexpr const char* NoPriceText = "---";

// Screens and reports are guarded: a fault of theirs must not leave a paid order unconfirmed, or the overlay
// up.

void Answer(const IAPCallback& onComplete, IAPResult result) {
    if (onComplete) Guarded([&] { onComplete(result); });
}

void OpenPopup(PopupType type) {
    Guarded([type] { ServiceLocator::Get<PopupController>().Open(type); });
}

void Refuse(const IAPCallback& onComplete) {
    Answer(onComplete, IAPResult::Fail);
    OpenPopup(PopupType::PurchaseFailed);
}

// Apart from Grant because a restore uses it without the timed payloads.
void GrantItems(const IAPItemData& data) {
    for (const auto& payload : data.Payload)
        InventoryHelper::AddAmount(payload, false, InventoryEarnSource::Purchase);
}

void Grant(const IAPItemData& data) {
    GrantItems(data);
    for (const auto& payload : data.TimedPayload)
        TimedInventoryHelper::AddTime(payload, InventoryEarnSource::Purchase);
    if (data.CustomProcessor) data.CustomProcessor();
}

// Consumables are passed over, since granting them here would hand out the same coins at each
// restore. An id that isn't in the catalogue is logged and skipped, and the rest of the restore
// goes on.
void RestoreEntitlement(const std::string& productId) {
    const IAPItemData* data = IAPLibrary::GetDataById(productId);
    if (!data) return Log::Warning("[IAP] Restore: No IAP data for productId {}", productId);
    if (!IAPExtensions::IsRestorable(*data)) return;
    Log::Info("[IAP] Restoring entitlement for productId: {}", productId);
    GrantItems(*data);
    if (data->CustomProcessor) data->CustomProcessor();
}

}  // namespace

void IAPManager::Init() { CreateKept<IAPManager>("IAPManager").Initialize(); }

void IAPManager::Initialize() {
    // The notes are compared with the length of the purchase record, so they must be read before a
    // pending order can add to it. No order can reach this object until the handlers below are
    // attached.
    _grantedOrders.Load();
    _store = &Store::Current();
    // The handlers go on before Connect, so that nothing the store raises while connecting is
    // missed.
    _store->OnProductsFetched.Add(*this, &IAPManager::OnProductsFetched);
    _store->OnProductsFetchFailed.Add(*this, &IAPManager::OnProductsFetchFailed);
    _store->OnPurchasesFetched.Add(*this, &IAPManager::OnPurchasesFetched);
    _store->OnPurchasesFetchFailed.Add(*this, &IAPManager::OnPurchasesFetchFailed);
    _store->OnPurchasePending.Add(*this, &IAPManager::OnPurchasePending);
    _store->OnPurchaseConfirmed.Add(*this, &IAPManager::OnPurchaseConfirmed);
    _store->OnPurchaseFailed.Add(*this, &IAPManager::OnPurchaseFailed);
    try {
        // Products are requested only from the callback given to Connect. Until they arrive,
        // _initialized stays false and FindRefusal turns purchases away.
        _store->Connect([store = _store] { store->FetchProducts(IAPLibrary::GetDefinitions()); });
    } catch (const std::exception& error) {
        Log::Error("[IAP] Connect failed: {}", error.what());
    }

    // The overlay starts hidden. It is kept across scenes because a store's answer can come after
    // a scene change, and the handlers still switch it off then.
    _purchaseCanvas = Resources::Load<ObjectTemplate>("PurchaseCanvas").Instantiate();
    _purchaseCanvas->SetActive(false);
    _purchaseCanvas->KeepAcrossScenes();
}

// Prices

void IAPManager::OnProductsFetched(const std::vector<Product>& products) {
    Log::Info("[IAP] Products fetched: {}", products.size());
    // Set before the calls below: RestorePurchases gives up without it, and listeners to
    // OnProductsUpdated would get no prices.
    _initialized = true;
    // The save can lose what the player owns for good (a damaged file, a crash, a store that couldn't
    // answer when it was last asked); the store still knows. So it is asked at every launch whose save lacks
    // it, not only at the one that found the damage.
    if (!NoAdsHelper::HasNoAds())
        RestorePurchases({});
    else
        _store->FetchPurchases();
    OnProductsUpdated.Invoke();
}

void IAPManager::OnProductsFetchFailed(const std::string& reason) {
    Log::Error("[IAP] Products fetch failed: {}", reason);
}

std::optional<Price> IAPManager::GetPrice(const std::string& productId) const {
    std::optional<Product> product;
    // If the lookup throws, `product` stays empty, so the caller sees a missing price and not an
    // exception.
    if (_initialized) Guarded([&] { product = _store->FindProduct(productId); });
    return product ? std::optional(product->price) : std::nullopt;
}

std::string IAPManager::GetPriceString(const std::string& productId) const {
    const auto price = GetPrice(productId);
    if (!price) return NoPriceText;
    // The amount is split as whole cents, so that no binary fraction shows. 1205 cents gives 12
    // and 5, and the padding makes that "$12.05" where the separator is a point. A currency other
    // than USD is shown by its code and a space.
    const std::int64_t cents = price->RoundedTo(100);
    return fmt::format("{}{}{}{:02}", price->currency == "USD" ? "$" : price->currency + " ", cents / 100,
                       Device::DecimalSeparator(), cents % 100);
}

std::string IAPManager::GetPriceString(IAPItemType itemType) const {
    const IAPItemData* data = IAPLibrary::GetDataByIAPItemType(itemType);
    return data ? GetPriceString(data->ProductId) : NoPriceText;
}

// Purchases

void IAPManager::StartPurchase(IAPItemType itemType, IAPSource source, IAPCallback onComplete) {
    const IAPItemData* data = IAPLibrary::GetDataByIAPItemType(itemType);
    if (!data) return Refuse(onComplete);
    StartPurchase(data->ProductId, source, std::move(onComplete));
}

void IAPManager::StartPurchase(const std::string& productId, IAPSource source, IAPCallback onComplete) {
    const IAPTrack track{productId, Uuid::New().Hyphenated(), std::move(onComplete), source};
    // The editor asks no store. The track goes in and is processed at once, so the goods are
    // granted and the callback answered before this returns.
    if (CommonUtils::IsEditor()) {
        _activeTracks.push_back(track);
        return ProcessPurchaseInternal(productId, "");
    }
    if (const auto refusal = FindRefusal(productId)) {
        Log::Error("{}", *refusal);
        return Refuse(track.OnComplete);
    }
    // The track goes in before the store is asked, so that even an immediate answer finds it. A
    // refused purchase has returned by now and leaves no track behind.
    _activeTracks.push_back(track);
    _purchaseCanvas->SetActive(true);
    // The dereference relies on FindRefusal, which has just turned away a product without a price.
    PurchaseReports::SendStart(track, *GetPrice(productId));
    _store->Purchase(productId);
}

std::optional<std::string> IAPManager::FindRefusal(const std::string& productId) const {
    if (!_initialized) return "[IAP] Not initialized";
    // TakeTrack finds a track by product id alone, so two open purchases of one product couldn't
    // be told apart.
    if (std::ranges::count(_activeTracks, productId, &IAPTrack::ProductId) > 0)
        return "[IAP] Trying to purchase same product more than once: " + productId;
    if (!GetPrice(productId)) return "[IAP] Couldn't find product with id " + productId;
    return std::nullopt;
}

// Removes the track it returns, so a request is answered at most once. A second event for the same
// product gets nullopt.
std::optional<IAPTrack> IAPManager::TakeTrack(const std::string& productId) {
    const auto found = std::ranges::find(_activeTracks, productId, &IAPTrack::ProductId);
    if (found == _activeTracks.end()) return std::nullopt;
    // Moved out before the erase, which invalidates `found`.
    IAPTrack track = std::move(*found);
    _activeTracks.erase(found);
    return track;
}

void IAPManager::OnPurchasePending(const Order& order) {
    if (order.productIds.empty()) {
        Log::Warning("[IAP] OnPurchasePending with no PurchasedProductInfo.");
        // Nothing can be granted without knowing what was paid for, so the order stays with the store, which
        // delivers it again.
        return FailOpenPurchases(PurchaseFailureReason::Unknown);
    }
    if (!SaveFormat::KeepsWhole(order.transactionId)) {
        // The record could not name it, so a delivery after a crash would be granted again.
        Log::Warning(
            "[IAP] OnPurchasePending with an order id of {} bytes, which the purchase record can't "
            "keep.",
            order.transactionId.size());
        return FailOpenPurchases(PurchaseFailureReason::Unknown);
    }
    // An order can come again, for example after a crash between the save and the confirmation.
    // Granting is then skipped, but the save and the confirmation below still run, or the store
    // would go on delivering it.
    if (!IsGranted(order))
        SaveService::ChangeTogether([&] {
            // Each product gets its own record entry under the same transaction id. They have to
            // be saved as one change, because IsGranted takes a single entry as proof for the
            // whole order.
            for (const std::string& productId : order.productIds)
                ProcessPurchaseInternal(productId, order.transactionId);
        });
    // The store forgets a confirmed order, so a crash before the goods are on the disk would lose them.
    SaveService::SaveThen([manager = Handle(*this), order] {
        // The save may finish after this object is gone, so the callback holds a handle and a copy
        // of the order. If the manager is gone, the order stays unconfirmed and can be delivered
        // again.
        if (manager) manager->_store->ConfirmPurchase(order);
    });
}

bool IAPManager::IsGranted(const Order& order) const {
    return PersistedPurchasesHelper::HoldsOrder(order.transactionId) ||
           _grantedOrders.Contains(order.transactionId);
}

// The track may be missing, as for an order left over from an earlier launch. The goods are
// granted and recorded all the same; the callback, the popup and the report are what such an order
// goes without.
void IAPManager::ProcessPurchaseInternal(const std::string& productId, const std::string& transactionId) {
    // Taken out before the callback runs, so that a callback that buys the same product again
    // isn't refused as a duplicate.
    const auto track = TakeTrack(productId);
    _purchaseCanvas->SetActive(false);
    const IAPItemData* data = IAPLibrary::GetDataById(productId);
    if (!data) {
        Log::Error("[IAP] IAP data not found for productId: {}", productId);
        if (track) Answer(track->OnComplete, IAPResult::Fail);
        return;
    }
    Grant(*data);

    // Whatever is granted goes into the record with its order, in the same write as the goods, so that
    // the order is granted again only if they never reached the disk.
    const auto price = GetPrice(productId);
    // A missing price is recorded as 0 without a currency. The entry can't be left out, since
    // IsGranted looks for its transaction id.
    PersistPurchase(productId, price ? static_cast<float>(price->Amount()) : 0.0f,
                    price ? price->currency : "", transactionId);
    if (track) Answer(track->OnComplete, IAPResult::Success);
    if (!track || !price) return Log::Info("[IAP] Processed purchase without active track: {}", productId);
    OpenPopup(PopupType::PurchaseSuccess);
    Guarded([&] { PurchaseReports::SendSuccess(*track, *price); });
}

void IAPManager::PersistPurchase(const std::string& productId, float price, const std::string& currency,
                                 const std::string& transactionId) {
    try {
        SaveData::Purchases().purchases.push_back({productId, price, currency, transactionId});
        // Asks for a save of its own, so that an entry made without a store order, as in the
        // editor, is written too. SaveThen is called for store orders alone.
        SaveService::HandleChange(SaveBehaviour::SaveAtFrameEnd);
    } catch (const std::exception& error) {
        Log::Error("Couldn't persist purchase: {}", error.what());
    }
}

// Nothing is left to do here: the goods, the record and the callback were dealt with while the
// order was pending.
void IAPManager::OnPurchaseConfirmed(const Order&) { Log::Info("[IAP] Purchase confirmed by store."); }

void IAPManager::OnPurchaseFailed(const Order& order, PurchaseFailureReason reason) {
    if (order.productIds.empty()) {
        Log::Warning("[IAP] Purchase failed with no product info. Reason: {}", ToString(reason));
        // Any of the open purchases may be the one that failed, and the store will say nothing more of it.
        return FailOpenPurchases(reason);
    }
    // Tracks are kept by product, so an order with two products can fail two of them. A product
    // without a track is only logged, as there is no one to answer.
    for (const std::string& productId : order.productIds) {
        if (auto track = TakeTrack(productId))
            FailPurchase(*track, reason);
        else
            Log::Warning("[IAP] Purchase failed with no active track. Product: {}, Reason: {}", productId,
                         ToString(reason));
    }
}

void IAPManager::FailOpenPurchases(PurchaseFailureReason reason) {
    _purchaseCanvas->SetActive(false);
    // The list is emptied before the first callback runs. A callback may start another purchase,
    // which would add to the vector during the loop, and the new track mustn't be failed along
    // with the old ones.
    for (const IAPTrack& track : std::exchange(_activeTracks, {})) FailPurchase(track, reason);
}

// The track must be out of _activeTracks by now, or a callback that tries the same product again
// would be refused.
void IAPManager::FailPurchase(const IAPTrack& track, PurchaseFailureReason reason) {
    // Hidden before the callback, which may start another purchase and show it again.
    _purchaseCanvas->SetActive(false);
    Answer(track.OnComplete, IAPResult::Fail);
    Log::Warning("[IAP] Purchase failed for {}. Reason: {}", track.ProductId, ToString(reason));
    // The callback gets Fail for a cancelled purchase too; the popup and the reported reason are
    // what tell the two apart.
    OpenPopup(reason == PurchaseFailureReason::UserCancelled ? PopupType::PurchaseCancelled
                                                             : PopupType::PurchaseFailed);
    Guarded([&] { PurchaseReports::SendFail(track, reason); });
}

// Restoring

void IAPManager::RestorePurchases(std::function<void(bool)> onComplete) {
    if (CommonUtils::IsEditor()) {
        Log::Info("[IAP] RestorePurchases called in Editor – ignoring.");
        if (onComplete) onComplete(true);
    } else if (!_initialized) {
        Log::Error("[IAP] Cannot restore – IAP not initialized.");
        if (onComplete) onComplete(false);
    } else if (_isRestoring) {
        Log::Warning("[IAP] RestorePurchases called while a restore is already in progress.");
    } else {
        // Both are set before the fetch, because the handlers drop an answer that finds
        // _isRestoring false, and the restore would then never end.
        _onRestoreComplete = std::move(onComplete);
        _isRestoring = true;
        Log::Info("[IAP] Restoring purchases...");
        _store->FetchPurchases();
    }
}

void IAPManager::OnPurchasesFetched(const std::optional<Orders>& orders) {
    if (orders)
        Log::Info("[IAP] Purchases fetched: {} confirmed, {} pending, {} deferred", orders->confirmed.size(),
                  orders->pending.size(), orders->deferred.size());
    else
        Log::Info("[IAP] Purchases fetched: none");
    // OnProductsFetched also fetches purchases when nothing needs restoring. That answer is logged
    // and grants nothing.
    if (!_isRestoring) return;

    // Only confirmed orders are restored; pending and deferred ones are just counted in the log.
    // Finding no purchases still ends the restore as a success.
    if (orders) {
        for (const Order& order : orders->confirmed)
            std::ranges::for_each(order.productIds, RestoreEntitlement);
        Log::Info("[IAP] Restore complete.");
    } else {
        Log::Info("[IAP] Restore complete: no purchases to restore.");
    }
    EndRestore(true);
}

void IAPManager::OnPurchasesFetchFailed(const std::string& reason, const std::string& message) {
    Log::Error("[IAP] Purchases fetch failed: {} - {}", reason, message);
    if (!_isRestoring) return;
    Log::Error("[IAP] Restore failed due to purchases fetch failure.");
    EndRestore(false);
}

// Both ways a fetch can end come through here, so the flag can't stay set and block later
// restores.
void IAPManager::EndRestore(bool succeeded) {
    _isRestoring = false;
    // The callback is taken out of the member before it runs, with the flag already cleared. It
    // may therefore start another restore, whose own callback is then not overwritten.
    if (const auto onComplete = std::exchange(_onRestoreComplete, nullptr)) onComplete(succeeded);
}

}  // namespace zb
