#pragma once

#include <span>
#include <vector>

#include "meta/shop/shop_item_base.h"

namespace zb {

enum class ShopSectionType { Starter, Bundle, Coin };

/// A group of product views under one title.
class ShopSection final : public Component {
public:
    ShopSectionType sectionType = ShopSectionType::Coin;
    std::vector<Handle<ShopItemBase>> items;
    Handle<SceneObject> header;

    bool ShouldShowSection() const;
    void Init(IAPSource source, const Action& onPurchaseSuccess);
    void SetHeaderActive(bool active);
};

/// Shows and initialises the sections that are on sale, and hides the others.
void ShowSectionsOnSale(std::span<const Handle<ShopSection>> sections, IAPSource source,
                        const Action& onPurchaseSuccess);
/// A section that is alone on sale goes without its header.
void UpdateSectionHeaders(std::span<const Handle<ShopSection>> sections);

}  // namespace zb
