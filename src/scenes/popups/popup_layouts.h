#pragma once

#include "scenes/kit/placement.h"

// Each of these builds one popup, hidden, under the popup layer.
namespace zb {

class BasePopup;
enum class PrelevelPopupType;

BasePopup& BuildPrelevelPopup(kit::Node layer, PrelevelPopupType type);
BasePopup& BuildBoosterBuyPopup(kit::Node layer);
BasePopup& BuildWinPopup(kit::Node layer);
BasePopup& BuildEgoPopup(kit::Node layer);
BasePopup& BuildExitPopup(kit::Node layer);
BasePopup& BuildMoreLivesPopup(kit::Node layer);

}  // namespace zb
