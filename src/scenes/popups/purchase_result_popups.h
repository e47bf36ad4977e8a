#pragma once

#include "meta/popups/popup_controller.h"
#include "scenes/kit/placement.h"

namespace zb {

/// Builds the windows for a purchase that succeeded, failed or was cancelled under `layer`, for `popups`.
void BuildPurchaseResultPopups(PopupController& popups, kit::Node layer);

}  // namespace zb
