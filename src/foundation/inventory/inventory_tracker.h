#pragma once

#include "foundation/inventory/inventory_types.h"
#include "platform/text/label.h"

namespace zb {

/// Keeps a label at the shown amount of an item.
class InventoryTracker final : public Component {
public:
    InventoryItemType trackedType = InventoryItemType::Coin;
    Handle<Label> trackText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAmountUpdated(int amount);
};

}  // namespace zb
