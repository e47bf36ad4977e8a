/*
 * Holds the catalogue as one static table and finds its rows by item type or by product id. The
 * table is built on the first call to Items and doesn't change afterwards, so the row pointers
 * that the lookups return stay valid while the game runs. IAPManager passes GetDefinitions to the
 * store and later uses the ids that come back to find what to grant.
 */
#include "services/store/iap_library.h"

#include <algorithm>

#include "services/ads/no_ads_helper.h"

namespace zb {
namespace {

constexpr InventoryPayload Coins(int amount) { return {InventoryItemType::Coin, amount}; }
constexpr InventoryPayload Rockets(int amount) { return {InventoryItemType::PrelevelRocket, amount}; }
constexpr TimedInventoryPayload LifeHours(int hours) {
    // Timed payloads count in seconds, so 6 hours becomes 21600.
    return {TimedInventoryItemType::UnlimitedLife, hours * 3600};
}

// `field` is a pointer to the member to compare. The result points into the static table, not at a
// copy.
const IAPItemData* FindRow(const auto& value, auto field) {
    const auto row = std::ranges::find(IAPLibrary::Items(), value, field);
    return row == IAPLibrary::Items().end() ? nullptr : &*row;
}

}  // namespace

const std::vector<IAPItemData>& IAPLibrary::Items() {
    using enum IAPItemType;
    using enum ProductType;
    // NoAds is the one row that isn't consumable, which makes it the only one a restore grants. It
    // has no payload and works through its function alone.
    static const std::vector<IAPItemData> items{
        {Coin1, "vusk.bramblebop.coin1", Consumable, {Coins(1'000)}},
        {Coin2, "vusk.bramblebop.coin2", Consumable, {Coins(5'000)}},
        {Coin3, "vusk.bramblebop.coin3", Consumable, {Coins(10'000)}},
        {Coin4, "vusk.bramblebop.coin4", Consumable, {Coins(25'000)}},
        {Coin5, "vusk.bramblebop.coin5", Consumable, {Coins(50'000)}},
        {Coin6, "vusk.bramblebop.coin6", Consumable, {Coins(100'000)}},
        {NoAds, "vusk.bramblebop.noads", NonConsumable, {}, {}, NoAdsHelper::EnableNoAds},
        {StarterPack, "vusk.bramblebop.starterpack", Consumable, {Coins(2'000), Rockets(3)}, {LifeHours(1)}},
        {Bundle1, "vusk.bramblebop.bundle1", Consumable, {Coins(5'000), Rockets(3)}, {LifeHours(1)}},
        {Bundle2, "vusk.bramblebop.bundle2", Consumable, {Coins(10'000), Rockets(6)}, {LifeHours(6)}},
        {Bundle3, "vusk.bramblebop.bundle3", Consumable, {Coins(25'000), Rockets(12)}, {LifeHours(24)}},
        {FailOffer, "vusk.bramblebop.failoffer", Consumable, {Coins(2'500), Rockets(3)}},
    };
    return items;
}

const IAPItemData* IAPLibrary::GetDataByIAPItemType(IAPItemType type) {
    return FindRow(type, &IAPItemData::IAPItemType);
}

const IAPItemData* IAPLibrary::GetDataById(std::string_view productId) {
    return FindRow(productId, &IAPItemData::ProductId);
}

std::vector<ProductDefinition> IAPLibrary::GetDefinitions() {
    std::vector<ProductDefinition> definitions;
    for (const IAPItemData& item : Items())
        definitions.push_back({item.ProductId, item.ProductId, item.Type});
    return definitions;
}

}  // namespace zb
