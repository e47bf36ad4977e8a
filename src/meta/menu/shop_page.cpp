/*
 * Refreshes the shop's sections and then rebuilds the layout at once, so that it takes in what
 * they changed.
 */
#include "meta/menu/shop_page.h"

#include "platform/ui/stack_layout.h"

namespace zb {

void ShopPage::Prepare() {
    UpdateSectionHeaders(sections);
    ShowSectionsOnSale(sections, IAPSource::ShopPage, [this] { ReprepareWithSameSource(); });
    StackLayout::RebuildNow(Object());
}

}  // namespace zb
