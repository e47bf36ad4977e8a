/*
 * Builds the shop page, the shop popup and the No Ads popup.
 */
#pragma once

#include "scenes/kit/placement.h"

namespace zb {

class BasePage;
class BasePopup;

BasePage& BuildShopPage(kit::Node canvas);
BasePopup& BuildShopPopup(kit::Node layer);
BasePopup& BuildNoAdsPopup(kit::Node layer);

}  // namespace zb
