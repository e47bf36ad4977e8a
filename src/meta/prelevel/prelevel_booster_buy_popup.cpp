/*
 * Sells a fixed pack of the booster named by the opener. Prepare fills the labels from the same
 * pack entry that OnBuyClicked later charges and grants, so what is shown and what is sold agree.
 * A purchase closes the popup, while a lack of coins opens the shop on top of it.
 */
#include "meta/prelevel/prelevel_booster_buy_popup.h"

#include <fmt/core.h>

#include <array>

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/inventory_helper.h"
#include "meta/popups/popup_controller.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "services/store/iap_types.h"

namespace zb {

namespace {

struct BoosterPack {
    const char* title;
    int count;
    int price;
};

// The numeric value of the type is the index into the table, so entries must follow the enum's
// order; `at` throws for a type without one. The first pack shows "x3" and "1900" and adds 3
// boosters for 1900 coins. The table is static, so the returned reference stays valid.
const BoosterPack& PackOf(PrelevelBoosterType type) {
    static constexpr std::array Packs{BoosterPack{"Fireworks", 3, 1900}};
    return Packs.at(static_cast<std::size_t>(type));
}

}  // namespace

void PrelevelBoosterBuyPopup::Prepare(const OpenParameters& openParameters) {
    _boosterToBuy = openParameters.Get<PrelevelBoosterType>("boosterType");
    const BoosterPack& pack = PackOf(_boosterToBuy);
    headerText->SetText(pack.title);
    boosterCountText->SetText(fmt::format("x{}", pack.count));
    priceText->SetText(std::to_string(pack.price));
    boosterIcon->SetSprite(boosterIconSprites.at(static_cast<std::size_t>(_boosterToBuy)));
    buyButton->Bind(*this, &PrelevelBoosterBuyPopup::OnBuyClicked);
    closeButton->Bind(*this, &PrelevelBoosterBuyPopup::Close);
}

void PrelevelBoosterBuyPopup::OnBuyClicked() {
    const BoosterPack& pack = PackOf(_boosterToBuy);
    // Payment comes first, and the booster is added only if it succeeded. After a refusal the
    // popup stays open, so the purchase can be repeated once there are coins.
    if (!InventoryHelper::TrySpend({InventoryItemType::Coin, pack.price},
                                   InventorySpendSource::PrelevelBoosterBuy)) {
        ServiceLocator::Get<PopupController>().Open(PopupType::Shop,
                                                    {{"source", IAPSource::PrelevelBoosterBuy}});
        return;
    }
    InventoryHelper::AddAmount({PrelevelBoosterHelper::ToInventoryItemType(_boosterToBuy), pack.count},
                               /*delayed=*/false, InventoryEarnSource::PrelevelBoosterBuy);
    Close();
}

}  // namespace zb
