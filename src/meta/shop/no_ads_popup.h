#pragma once

#include "meta/popups/base_popup.h"

namespace zb {

class Label;
class VuskButton;

/// Offers the no-ads product, and closes once it is bought.
class NoAdsPopup final : public BasePopup {
public:
    Handle<VuskButton> closeButton;
    Handle<VuskButton> purchaseButton;
    Handle<Label> priceText;

    void Prepare(const OpenParameters& openParameters) override;

    void OnPurchaseClicked();
    void OnCloseClicked() { Close(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zb
