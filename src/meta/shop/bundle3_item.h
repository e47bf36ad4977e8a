#pragma once

#include <vector>

#include "meta/shop/bundle_content_item.h"
#include "meta/shop/shop_item_base.h"
#include "platform/scene/object_template.h"

namespace zb {

class AnchoredRect;

struct BundleContentMapItem {
    BundleContentItemType type;
    /// Its root has a AnchoredRect and a BundleContentItem.
    ObjectTemplate contentTemplate;
};

/// The view of a product that holds coins and up to two other things.
class Bundle3Item final : public ShopItemBase {
public:
    Handle<Label> bundleNameText;
    Handle<AnchoredRect> coinSlotTransform;
    Handle<AnchoredRect> item1Transform;
    Handle<AnchoredRect> item2Transform;
    std::vector<BundleContentMapItem> contentTemplateMap;

    void Prepare() override;
    /// Replaces the views in the slots.
    void PrepareContent();

private:
    void CreateContent(BundleContentItemType type, int amount, const AnchoredRect& slot);

    std::vector<Handle<BundleContentItem>> _createdContentItems;
};

}  // namespace zb
