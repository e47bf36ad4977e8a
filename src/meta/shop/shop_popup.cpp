/*
 * Opens the shop's sections for the source given in the parameters, and lays them out again after
 * each successful purchase.
 */
#include "meta/shop/shop_popup.h"

#include "foundation/buttons/vusk_button.h"
#include "platform/ui/stack_layout.h"

namespace zb {

void ShopPopup::Prepare(const OpenParameters& openParameters) {
    _source = openParameters.Find<IAPSource>(SourceKey).value_or(IAPSource::Unknown);
    closeButton->Bind(*this, &ShopPopup::OnCloseClick);
    UpdateSectionHeaders(sections);
    ReprepareWithSameSource();
}

void ShopPopup::ReprepareWithSameSource() {
    // The success action calls this method again, so every purchase initialises the items anew
    // with the same source.
    ShowSectionsOnSale(sections, _source, [this] { ReprepareWithSameSource(); });
    // Showing or hiding sections changes the content's height.
    StackLayout::RebuildNow(Object());
}

}  // namespace zb
