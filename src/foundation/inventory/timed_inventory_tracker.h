#pragma once

#include "foundation/inventory/inventory_types.h"
#include "platform/text/label.h"

namespace zb {

/// Keeps a label at the seconds that are left of an item.
class TimedInventoryTracker final : public Component {
public:
    TimedInventoryItemType trackedType = TimedInventoryItemType::UnlimitedLife;
    Handle<Label> trackText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAmountUpdated(int seconds);
};

}  // namespace zb
