/*
 * Shows the price of the no-ads product and starts its purchase. While enabled, it runs Prepare
 * again whenever the store's products are updated, which works with empty parameters because
 * Prepare ignores them.
 */
#include "meta/shop/no_ads_popup.h"

#include "foundation/buttons/vusk_button.h"
#include "platform/text/label.h"
#include "services/store/iap_manager.h"

namespace zb {

void NoAdsPopup::OnEnable() {
    ServiceLocator::Get<IAPManager>().OnProductsUpdated.Add(*this, [this] { Prepare({}); });
}

void NoAdsPopup::OnDisable() {
    // Find instead of Get, so that disabling also works when there is no manager.
    if (auto* store = ServiceLocator::Find<IAPManager>()) store->OnProductsUpdated.Remove(*this);
}

void NoAdsPopup::Prepare(const OpenParameters&) {
    purchaseButton->Bind(*this, &NoAdsPopup::OnPurchaseClicked);
    closeButton->Bind(*this, &NoAdsPopup::OnCloseClicked);
    priceText->SetText(ServiceLocator::Get<IAPManager>().GetPriceString(IAPItemType::NoAds));
}

void NoAdsPopup::OnPurchaseClicked() {
    // The handle is tested because the popup may be gone when the purchase finishes. Any result
    // but Success leaves it open.
    const auto onComplete = [popup = Handle(*this)](IAPResult result) {
        if (popup && result == IAPResult::Success) popup->Close();
    };
    ServiceLocator::Get<IAPManager>().StartPurchase(IAPItemType::NoAds, IAPSource::NoAdsPopup, onComplete);
}

}  // namespace zb
