#pragma once

#include "meta/menu/base_page.h"
#include "meta/shop/shop_section.h"

namespace zb {

/// The shop as a page of the menu.
class ShopPage final : public BasePage {
public:
    std::vector<Handle<ShopSection>> sections;

    void Prepare() override;
    void ReprepareWithSameSource() { Prepare(); }
};

}  // namespace zb
