#pragma once

#include "meta/shop/shop_item_base.h"

namespace zb {

class Image;

/// The view of a coin pack.
class CoinOnlyShopItem final : public ShopItemBase {
public:
    Handle<Image> rewardIcon;
    Handle<Label> rewardAmountText;

    void Prepare() override;

    /// 25000 reads "25.000", in every locale.
    static std::string FormatAmount(int number);
};

}  // namespace zb
