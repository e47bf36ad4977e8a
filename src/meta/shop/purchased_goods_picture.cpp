/*
 * Picks the picture for the newest purchase each time the component is enabled.
 */
#include "meta/shop/purchased_goods_picture.h"

#include <algorithm>

#include "foundation/player_state/save_data.h"
#include "platform/ui/image.h"
#include "services/store/iap_library.h"

namespace zb {

void PurchasedGoodsPicture::OnEnable() {
    // Saved once, before the first replacement; on later enables `picture` may hold a product's
    // sprite.
    if (!_otherPicture) _otherPicture = picture->GetSprite();
    const auto& bought = SaveData::Purchases().purchases;
    const IAPItemData* last = bought.empty() ? nullptr : IAPLibrary::GetDataById(bought.back().productId);
    // With an empty record or an unknown product id, `last` is null and nothing matches, so the
    // original picture is shown.
    const auto own = std::ranges::find_if(
        productPictures, [last](const auto& product) { return last && product.first == last->IAPItemType; });
    picture->SetSprite(own == productPictures.end() ? _otherPicture : own->second);
}

}  // namespace zb
