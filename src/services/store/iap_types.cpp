/*
 * Turns the store's enums into text: item types through a table indexed by the enum's value,
 * purchase sources through a switch.
 */
#include "services/store/iap_types.h"

#include <array>

namespace zb {

std::string ToString(IAPItemType type) {
    // The order must match the enum's, since the value is the index: Bundle1 is 8 and finds the
    // ninth name. at() throws for a value past the table.
    constexpr std::array Names{"Coin1", "Coin2",       "Coin3",   "Coin4",   "Coin5",   "Coin6",
                               "NoAds", "StarterPack", "Bundle1", "Bundle2", "Bundle3", "FailOffer"};
    return Names.at(static_cast<std::size_t>(type));
}

std::string IAPSourceExtensions::ToSourceString(IAPSource source) {
    switch (source) {
        case IAPSource::ShopPage: return "shop_page";
        case IAPSource::EndGameOfferShop: return "ego_shop";
        case IAPSource::MoreLivesShop: return "more_lives_shop";
        case IAPSource::NoAdsPopup: return "no_ads_popup";
        case IAPSource::PrelevelBoosterBuy: return "prelevel_booster_buy";
        case IAPSource::FailOffer: return "fail_offer";
        // Unknown ends here as well and gives empty text.
        default: return "";
    }
}

}  // namespace zb
