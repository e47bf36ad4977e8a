/*
 * Chooses how a bundle's contents read and look: the label text by content type, the bundle's
 * title by product, and the size of the coin pile by amount.
 */
#include "meta/shop/bundle_content_item.h"

#include "foundation/time/format_utils.h"
#include "meta/shop/coin_only_shop_item.h"
#include "platform/text/label.h"

namespace zb {

void BundleContentItem::SetAmount(int amount) {
    itemAmountText->SetText(FormatAmount(contentItemType, amount));
}

std::string BundleContentItem::FormatAmount(BundleContentItemType type, int amount) {
    using enum BundleContentItemType;
    // The range test relies on Coin1 to Coin5 having consecutive values. Types that match none of
    // these tests get an empty text.
    if (type >= Coin1 && type <= Coin5) return CoinOnlyShopItem::FormatAmount(amount);
    if (type == PrelevelRocket) return "x" + std::to_string(amount);
    if (type == UnlimitedLife) return FormatUtils::FormatSecondsReward(amount);
    return "";
}

std::string BundleContentHelper::GetBundleName(IAPItemType type) {
    switch (type) {
        case IAPItemType::StarterPack: return "Special Offer";
        case IAPItemType::Bundle1: return "Small Bundle";
        case IAPItemType::Bundle2: return "Medium Bundle";
        case IAPItemType::Bundle3: return "Large Bundle";
        case IAPItemType::FailOffer: return "Fail Offer";
        default: return "";
    }
}

// Each bound belongs to the larger pile: 5999 gives Coin1, 6000 gives Coin2, and 20000 or more
// gives Coin5.
BundleContentItemType BundleContentHelper::CoinAmountToType(int amount) {
    if (amount < 6000) return BundleContentItemType::Coin1;
    if (amount < 9000) return BundleContentItemType::Coin2;
    if (amount < 15000) return BundleContentItemType::Coin3;
    if (amount < 20000) return BundleContentItemType::Coin4;
    return BundleContentItemType::Coin5;
}

}  // namespace zb
