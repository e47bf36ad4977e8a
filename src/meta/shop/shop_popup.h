#pragma once

#include "meta/popups/base_popup.h"
#include "meta/shop/shop_section.h"

namespace zb {

/// The shop, opened over a popup that asked for more coins than the player has. It stays open after a
/// purchase.
class ShopPopup final : public BasePopup {
public:
    /// The IAPSource that purchases are attributed to; Unknown without it.
    static constexpr const char* SourceKey = "source";

    Handle<VuskButton> closeButton;
    std::vector<Handle<ShopSection>> sections;

    void Prepare(const OpenParameters& openParameters) override;
    void PlayPopupOpenAnimation() override {}

    void ReprepareWithSameSource();
    void OnCloseClick() { Close(); }

private:
    IAPSource _source = IAPSource::Unknown;
};

}  // namespace zb
