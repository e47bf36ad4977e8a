#pragma once

#include "services/ads/ad_types.h"

namespace zb {

class BasePopup;

/// After a failed attempt: asks for an interstitial and, whatever comes of it, replaces `popup` with the
/// pre-level popup.
void OfferAnotherTry(BasePopup& popup, InterShowSource source);

}  // namespace zb
