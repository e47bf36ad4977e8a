#pragma once

#include "foundation/buttons/vusk_button.h"
#include "meta/popups/base_popup.h"

namespace zb {

/// A message that can only be dismissed. A layout may leave either button out.
class BasicPopup final : public BasePopup {
public:
    Handle<VuskButton> continueButton;
    Handle<VuskButton> closeButton;

    void Prepare(const OpenParameters&) override {
        if (continueButton) continueButton->Bind(*this, &BasicPopup::OnContinueClicked);
        if (closeButton) closeButton->Bind(*this, &BasicPopup::OnCloseClicked);
    }

private:
    void OnContinueClicked() { Close(); }
    void OnCloseClicked() { Close(); }
};

}  // namespace zb
