#pragma once

#include <string_view>
#include <vector>

#include "foundation/inventory/inventory_types.h"
#include "platform/store/store_types.h"
#include "services/store/iap_types.h"

namespace zb {

/// A product, and what buying it grants, in this order.
struct IAPItemData {
    zb::IAPItemType IAPItemType;
    std::string ProductId;
    ProductType Type = ProductType::Consumable;
    std::vector<InventoryPayload> Payload{};
    std::vector<TimedInventoryPayload> TimedPayload{};
    void (*CustomProcessor)() = nullptr;
};

/// Everything that the game sells.
struct IAPLibrary {
    static const std::vector<IAPItemData>& Items();
    // Null if there is no such product.
    static const IAPItemData* GetDataByIAPItemType(IAPItemType type);
    static const IAPItemData* GetDataById(std::string_view productId);

    static std::vector<ProductDefinition> GetDefinitions();
};

struct IAPExtensions {
    static bool IsRestorable(const IAPItemData& data) { return data.Type != ProductType::Consumable; }
};

}  // namespace zb
