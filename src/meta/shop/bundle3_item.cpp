/*
 * Fills a bundle's view from its catalogue entry: coins go to their own slot and the other
 * contents to two item slots. Each content is made from the template mapped to its type, and the
 * created views are remembered so that the next Prepare, such as one after a price update, can
 * replace them.
 */
#include "meta/shop/bundle3_item.h"

#include "platform/text/label.h"
#include "platform/ui/anchored_rect.h"
#include "services/store/iap_library.h"

namespace zb {

void Bundle3Item::Prepare() {
    ShopItemBase::Prepare();
    PrepareContent();
}

void Bundle3Item::PrepareContent() {
    using enum BundleContentItemType;
    bundleNameText->SetText(BundleContentHelper::GetBundleName(iapType));
    // The exchange empties the member first, so it keeps no handles to destroyed views.
    for (const auto& content : std::exchange(_createdContentItems, {})) content->Object().Destroy();

    int itemCount = 0;
    const auto nextItemSlot = [&]() -> AnchoredRect& {
        // The count runs on through both payload loops, and everything after the first item goes
        // to the second slot. A product may therefore hold at most two things besides coins.
        return itemCount++ == 0 ? *item1Transform : *item2Transform;
    };
    for (const auto& [type, amount] : ItemData().Payload) {
        if (type == InventoryItemType::Coin)
            CreateContent(BundleContentHelper::CoinAmountToType(amount), amount, *coinSlotTransform);
        else
            CreateContent(type == InventoryItemType::PrelevelRocket ? PrelevelRocket : Coin1, amount,
                          nextItemSlot());
    }
    // The amount of a timed content is its duration in seconds.
    for (const auto& [type, seconds] : ItemData().TimedPayload)
        CreateContent(type == TimedInventoryItemType::UnlimitedLife ? UnlimitedLife : Coin1, seconds,
                      nextItemSlot());
}

void Bundle3Item::CreateContent(BundleContentItemType type, int amount, const AnchoredRect& slot) {
    const auto entry = std::ranges::find(contentTemplateMap, type, &BundleContentMapItem::type);
    if (entry == contentTemplateMap.end())
        throw std::out_of_range(Object().Name() + " has no template for one of its contents.");

    SceneObject& view = entry->contentTemplate.Instantiate(&slot.Object());
    view.Get<AnchoredRect>().SetAnchoredPosition(Vec2(0));
    _createdContentItems.emplace_back(view.Get<BundleContentItem>())->SetAmount(amount);
}

}  // namespace zb
