#pragma once

// The interface kit, from which every screen is made. Sizes and places are in Screen units, with y upwards.
//
//     auto& popup = kit::Popup<BasicPopup>(layer, "ThanksPopup");
//     const auto panel = kit::Panel(popup, "Thank you!", {900, 1000});
//     auto& coins = kit::Picture(panel, "shop/coins_3", {400, 360}, kit::Top(340));
//     popup.continueButton = kit::Button(panel, "Continue", kit::Below(coins, 60));
//     popup.closeButton = kit::CloseButton(panel);
//
// Build inside a scene, a template or a BuildScope. What is made later is drawn over what was made earlier.

#include "scenes/kit/buttons.h"
#include "scenes/kit/counters.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/placement.h"
