#pragma once

#include "platform/text/label.h"
#include "platform/ui/pointer_router.h"

namespace zb {

/// Opens our privacy page or our terms when the label's link "privacy" or "terms" is tapped.
/// The label must be a raycast target.
class TextLinkHandler final : public Component, public PointerHandler {
public:
    Handle<Label> text;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace zb
