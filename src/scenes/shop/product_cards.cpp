/*
 * Builds the cards that sell coin packs and bundles, and the pictures and buy buttons that other
 * store windows share. Each card builder lays out its frame and art, then calls SellOn, which adds
 * the item component and connects it to the button and price label. Amounts, names and prices
 * start as empty texts whose references are stored in the item. Bundle cards also get a tray with
 * slots, and templates for what can lie in them.
 */
#include "scenes/shop/product_cards.h"

#include "meta/shop/bundle3_item.h"
#include "meta/shop/coin_only_shop_item.h"
#include "scenes/kit/kit.h"
#include "services/store/iap_library.h"

namespace zb {

namespace {

using kit::Hue;

constexpr Vec2 TraySize{630, 280};
constexpr Vec2 SlotSize{180, 240};

// The starter pack, Bundle2 and the fail offer share the default purple.
Hue BundleHue(IAPItemType type) {
    switch (type) {
        case IAPItemType::Bundle1: return Hue::Orange;
        case IAPItemType::Bundle3: return Hue::Red;
        default: return Hue::Purple;
    }
}

// Turns a finished card into a shop item: the component goes on the card's own object, which is
// renamed after the product. The button's label doubles as the price text. The caller fills in the
// fields that belong to its own Item type.
template <class Item>
Item& SellOn(kit::Node card, IAPItemType type, kit::Place buttonPlace, Vec2 buttonSize) {
    card.object.SetName(ToString(type));
    auto& item = card.object.Add<Item>();
    const auto buy = BuyButton(card, type, buttonPlace, buttonSize);
    item.iapType = type;
    item.purchaseButton = buy;
    item.priceText = buy.label;
    return item;
}

/// Turning rays that stay inside `area`.
void Rays(kit::Node parent, Vec2 area, float size, Vec2 center) {
    // The clip is needed because the rays can be larger than the area: a coin card's window leaves
    // 432 by 316, while its sunburst measures 480.
    auto& light = kit::Group(parent, "Light", area, kit::At(0, 6));
    light.Object().Add<RectClip>();
    kit::Sunburst(light, size, kit::At(center.x, center.y), White.WithAlpha(0.6f));
}

void Sticker(kit::Node card, std::string text) {
    auto& burst = kit::Picture(card, "kit/starburst", Vec2(180), kit::TopRight(72, 58));
    kit::Text(burst, std::move(text), kit::Outlined(42, Hue::Red), {124, 104}, kit::At(0, 6));
    kit::Sway(burst, 8, 2.2f);
}

// Returns a template, so nothing is built here. The lambda captures by value because it can run
// after this function has returned, when a reference to `art` would dangle.
BundleContentMapItem Content(BundleContentItemType type, const std::string& art, Vec2 artSize) {
    const auto build = [=](SceneObject& root) {
        root.Add<AnchoredRect>().SetExtraSize(SlotSize);
        kit::Picture(root, art, artSize, kit::At(0, 38));
        auto& content = root.Add<BundleContentItem>();
        content.contentItemType = type;
        content.itemAmountText = kit::Text(root, "", kit::OnCream(60), {SlotSize.x, 76}, kit::Bottom(42));
    };
    return {type, {"Content", build}};
}

std::vector<BundleContentMapItem> ContentTemplates() {
    using enum BundleContentItemType;
    constexpr Vec2 Pile{184, 166};
    // Coin contents start at the second pile, so Coin1 here shows coins_2, whereas the coin pack
    // of that name shows coins_1.
    return {Content(Coin1, "shop/coins_2", Pile),
            Content(Coin2, "shop/coins_3", Pile),
            Content(Coin3, "shop/coins_4", Pile),
            Content(Coin4, "shop/coins_5", Pile),
            Content(Coin5, "shop/coins_6", Pile),
            Content(PrelevelRocket, "icons/rocket", Vec2(150)),
            Content(UnlimitedLife, "icons/heart_infinite", Vec2(150))};
}

/// The slots that the product fills share the tray evenly.
void BuildSlots(Bundle3Item& item, kit::Node tray) {
    // With three contents the pitch is (630 - 60) / 3 = 190, which puts the slots at -190, 0 and
    // 190 from the tray's middle. The count comes from the item's product data, and SellOn has set
    // iapType before this runs.
    const auto filled =
        static_cast<float>(item.ItemData().Payload.size() + item.ItemData().TimedPayload.size());
    const float pitch = (TraySize.x - 60) / filled;
    const auto slot = [&](const char* name, float index) -> AnchoredRect& {
        return kit::Group(tray, name, SlotSize, kit::At((index - (filled - 1) / 2) * pitch, 8));
    };
    item.coinSlotTransform = slot("CoinSlot", 0);
    item.item1Transform = slot("Item1Slot", 1);
    item.item2Transform = slot("Item2Slot", 2);
    item.contentTemplateMap = ContentTemplates();
}

}  // namespace

std::string ProductArt(IAPItemType type) {
    using enum IAPItemType;
    switch (type) {
        case NoAds: return "icons/no_ads";
        case Bundle1: return "shop/bundle_2";
        case Bundle2: return "shop/bundle_3";
        case Bundle3: return "shop/bundle_4";
        case StarterPack:
        case FailOffer: return "shop/bundle_1";
        // The number is the distance from Coin1 plus one, so Coin3 gives shop/coins_3. This needs
        // the coin packs to stay consecutive in the enum, and any type without a case of its own
        // ends up here too.
        default: return "shop/coins_" + std::to_string(static_cast<int>(type) - static_cast<int>(Coin1) + 1);
    }
}

kit::ButtonParts BuyButton(kit::Node parent, IAPItemType type, kit::Place place, Vec2 size) {
    const auto button = kit::Button(parent, "", place, Hue::Green, size);
    button.button.Object().SetName("Buy" + ToString(type));
    return button;
}

ShopItemBase& BuildCoinCard(kit::Node parent, IAPItemType type, kit::Place place) {
    constexpr Vec2 WindowSize{CoinCardSize.x - 44, 360};
    const Hue hue = type == IAPItemType::Coin6 ? Hue::Purple : Hue::Blue;

    auto& card = kit::Card(parent, CoinCardSize, place);
    // Places are measured to the middle, so 20 + 360 / 2 = 200 leaves a margin of 20 above the
    // window.
    auto& window = kit::Card(card, WindowSize, hue, kit::Top(20 + WindowSize.y / 2));
    Rays(window, WindowSize - Vec2(24, 44), 480, {0, 10});

    auto& item = SellOn<CoinOnlyShopItem>(card, type, kit::Bottom(108), {420, 140});
    item.rewardIcon = kit::Picture(window, ProductArt(type), {290, 261}, kit::At(0, 52));
    item.rewardAmountText = kit::Text(window, "", kit::Outlined(76, hue), {400, 96}, kit::Bottom(72));
    if (type == IAPItemType::Coin6) Sticker(card, "Best\nValue");
    return item;
}

ShopItemBase& BuildBundleCard(kit::Node parent, IAPItemType type, kit::Place place) {
    const Hue hue = BundleHue(type);
    auto& card = kit::Card(parent, BundleCardSize, hue, place);
    // The rays are centred behind the product picture: 196 from the left of a card 1030 wide is
    // -319 from its middle, close to the -325 given here.
    Rays(card, BundleCardSize - Vec2(24, 44), 620, {-325, 70});
    kit::Bob(kit::Picture(card, ProductArt(type), {345, 310}, kit::TopLeft(196, 176)), {0, 10});

    auto& item = SellOn<Bundle3Item>(card, type, kit::BottomRight(222, 118), {380, 144});
    item.bundleNameText = kit::Text(card, "", kit::Aligned(kit::Outlined(74, hue), TextAlign::Left),
                                    {550, 110}, kit::BottomLeft(325, 122));
    // Half the tray's size is added to each margin, which leaves 32 on the right and 28 at the
    // top.
    BuildSlots(item, kit::Card(card, TraySize, kit::TopRight(32 + TraySize.x / 2, 28 + TraySize.y / 2)));
    return item;
}

}  // namespace zb
