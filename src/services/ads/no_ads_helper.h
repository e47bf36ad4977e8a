#pragma once

#include "platform/core/event.h"

namespace zb {

/// The entitlement that stops interstitials. It is never taken back.
class NoAdsHelper {
public:
    static inline Event<> OnNoAdsChanged;

    static bool HasNoAds();
    static void EnableNoAds();
    /// Whether the product is worth offering: only to a player who would see interstitials.
    static bool ShouldShowButton();
};

}  // namespace zb
