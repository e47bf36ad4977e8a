/*
 * Binds one catalogue product to a price label and a purchase button. Init stores the source and
 * the actions and then calls Prepare, which also runs on each product update while the view is
 * enabled. Purchase passes the result to OnPurchaseFinished, which picks the action to run.
 */
#include "meta/shop/shop_item_base.h"

#include "foundation/buttons/vusk_button.h"
#include "platform/text/label.h"
#include "services/store/iap_library.h"
#include "services/store/iap_manager.h"

namespace zb {

void ShopItemBase::OnEnable() {
    purchaseButton->Bind(*this, &ShopItemBase::Purchase);
    // Prepare is virtual, so an update also refreshes what an override shows.
    ServiceLocator::Get<IAPManager>().OnProductsUpdated.Add(*this, &ShopItemBase::Prepare);
}

void ShopItemBase::OnDisable() {
    if (auto* store = ServiceLocator::Find<IAPManager>()) store->OnProductsUpdated.Remove(*this);
}

void ShopItemBase::Init(IAPSource source, Action onPurchaseSuccess, Action onPurchaseFail) {
    _source = source;
    OnPurchaseSuccess = std::move(onPurchaseSuccess);
    OnPurchaseFail = std::move(onPurchaseFail);
    // Comes last, so an override of Prepare already sees the new source and actions.
    Prepare();
}

const IAPItemData& ShopItemBase::ItemData() const {
    const IAPItemData* data = IAPLibrary::GetDataByIAPItemType(iapType);
    // An `iapType` without a catalogue entry throws, both when preparing and when purchasing.
    if (!data) throw std::out_of_range(Object().Name() + " shows a product that is not in the catalogue.");
    return *data;
}

void ShopItemBase::Prepare() {
    SetPriceString(ServiceLocator::Get<IAPManager>().GetPriceString(ItemData().ProductId));
}

void ShopItemBase::SetPriceString(const std::string& priceString) { priceText->SetText(priceString); }

void ShopItemBase::Purchase() {
    // A handle, because the view may be destroyed before the store answers; the result is then
    // dropped.
    const auto onComplete = [item = Handle(*this)](IAPResult result) {
        if (item) item->OnPurchaseFinished(result);
    };
    ServiceLocator::Get<IAPManager>().StartPurchase(ItemData().ProductId, _source, onComplete);
}

void ShopItemBase::OnPurchaseFinished(IAPResult result) const {
    // A copy, because the action may call Init, which replaces it.
    const Action action = result == IAPResult::Success ? OnPurchaseSuccess : OnPurchaseFail;
    if (action) action();
}

}  // namespace zb
