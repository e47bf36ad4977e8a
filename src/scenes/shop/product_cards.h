#pragma once

#include <string>

#include "scenes/kit/buttons.h"
#include "services/store/iap_types.h"

// The views of the store's products.
namespace zb {

class ShopItemBase;

inline constexpr Vec2 CoinCardSize{500, 556};
inline constexpr Vec2 BundleCardSize{1030, 500};

/// The picture that shows what the product is.
std::string ProductArt(IAPItemType type);
/// `type` is one of the six coin packs.
ShopItemBase& BuildCoinCard(kit::Node parent, IAPItemType type, kit::Place place = {});
/// `type` is the starter pack, a bundle or the fail offer.
ShopItemBase& BuildBundleCard(kit::Node parent, IAPItemType type, kit::Place place = {});

/// A green button whose label is for the price, named after its product: "BuyCoin1", "BuyNoAds".
kit::ButtonParts BuyButton(kit::Node parent, IAPItemType type, kit::Place place, Vec2 size);

}  // namespace zb
