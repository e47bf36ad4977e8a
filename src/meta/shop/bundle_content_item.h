#pragma once

#include <string>

#include "platform/scene/component.h"
#include "services/store/iap_types.h"

namespace zb {

class Label;

/// Coin1 to Coin5 are piles of growing size.
enum class BundleContentItemType {
    Coin1 = 1,
    Coin2,
    Coin3,
    Coin4,
    Coin5,
    PrelevelRocket = 11,
    UnlimitedLife = 21
};

/// One of the things in a bundle, with its amount.
class BundleContentItem final : public Component {
public:
    BundleContentItemType contentItemType = BundleContentItemType::Coin1;
    Handle<Label> itemAmountText;

    /// Unlimited life is given in seconds.
    void SetAmount(int amount);

    static std::string FormatAmount(BundleContentItemType type, int amount);
};

struct BundleContentHelper {
    /// Empty for a product that is no bundle.
    static std::string GetBundleName(IAPItemType type);
    static BundleContentItemType CoinAmountToType(int amount);
};

}  // namespace zb
