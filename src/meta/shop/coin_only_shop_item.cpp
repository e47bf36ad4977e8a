/*
 * Shows a coin pack's amount, taken from the first payload entry, with dots between thousands.
 */
#include "meta/shop/coin_only_shop_item.h"

#include "platform/text/label.h"
#include "services/store/iap_library.h"

namespace zb {

void CoinOnlyShopItem::Prepare() {
    ShopItemBase::Prepare();
    rewardAmountText->SetText(FormatAmount(ItemData().Payload.at(0).Amount()));
}

std::string CoinOnlyShopItem::FormatAmount(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 becomes 1234.567, then
    // 1.234.567. `firstDigit` keeps -250 from becoming -.250.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, '.');
    return text;
}

}  // namespace zb
