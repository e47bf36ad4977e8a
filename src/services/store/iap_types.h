#pragma once

#include <functional>
#include <string>

namespace zb {

enum class IAPItemType {
    Coin1,
    Coin2,
    Coin3,
    Coin4,
    Coin5,
    Coin6,
    NoAds,
    StarterPack,
    Bundle1,
    Bundle2,
    Bundle3,
    FailOffer
};

/// Where a purchase was started.
enum class IAPSource {
    Unknown,
    ShopPage,
    EndGameOfferShop,
    MoreLivesShop,
    NoAdsPopup,
    PrelevelBoosterBuy,
    FailOffer
};

enum class IAPResult { Success, Fail };

/// Called once per request, possibly before the request returns, and possibly after its caller is gone.
using IAPCallback = std::function<void(IAPResult)>;

/// The member's name.
std::string ToString(IAPItemType type);

struct IAPSourceExtensions {
    /// The text for analytics.
    static std::string ToSourceString(IAPSource source);
};

}  // namespace zb
