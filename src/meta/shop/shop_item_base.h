#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "services/store/iap_types.h"

namespace zb {

class Label;
class VuskButton;
struct IAPItemData;

/// The view of one store product. It keeps its price fresh for as long as it is shown.
class ShopItemBase : public Component {
public:
    IAPItemType iapType = IAPItemType::Coin1;
    Handle<VuskButton> purchaseButton;
    Handle<Label> priceText;
    Action OnPurchaseSuccess;
    Action OnPurchaseFail;

    /// The source and the actions, either of which may be empty, hold until the next Init.
    virtual void Init(IAPSource source, Action onPurchaseSuccess, Action onPurchaseFail = {});
    /// An override calls this one first.
    virtual void Prepare();
    virtual void SetPriceString(const std::string& priceString);
    virtual void Purchase();

    const IAPItemData& ItemData() const;
    IAPSource Source() const { return _source; }

protected:
    ShopItemBase() = default;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseFinished(IAPResult result) const;

    IAPSource _source = IAPSource::Unknown;
};

}  // namespace zb
