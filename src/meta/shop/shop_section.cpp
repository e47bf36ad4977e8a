/*
 * Decides which shop sections are on sale and applies that to a list of them. ShowSectionsOnSale
 * switches the sections and initialises their items, while UpdateSectionHeaders sets the titles;
 * both ask ShouldShowSection, so they agree as long as its inputs stay the same.
 */
#include "meta/shop/shop_section.h"

#include "foundation/player_state/save_data.h"
#include "gameplay/prelevel_booster_helper.h"
#include "platform/scene/scene_object.h"
#include "services/ab_testing/controlled_key_helper.h"

namespace zb {

bool ShopSection::ShouldShowSection() const {
    // Coin sections are on sale unconditionally, Starter sections not at all.
    if (sectionType != ShopSectionType::Bundle) return sectionType == ShopSectionType::Coin;
    // Bundles hold rockets, so they wait until the player has tried those.
    return ControlledKeyHelper::GetBool(ControlledKeys::BundlesEnabled) &&
           SaveData::Level() > PrelevelBoosterHelper::GetUnlockLevelForType(PrelevelBoosterType::Rocket);
}

void ShopSection::Init(IAPSource source, const Action& onPurchaseSuccess) {
    for (const auto& item : items) item->Init(source, onPurchaseSuccess);
}

void ShopSection::SetHeaderActive(bool active) { header->SetActive(active); }

void ShowSectionsOnSale(std::span<const Handle<ShopSection>> sections, IAPSource source,
                        const Action& onPurchaseSuccess) {
    for (const auto& section : sections) {
        const bool onSale = section->ShouldShowSection();
        section->Object().SetActive(onSale);
        // Hidden sections are not initialised, so their items keep their former source and
        // actions.
        if (onSale) section->Init(source, onPurchaseSuccess);
    }
}

void UpdateSectionHeaders(std::span<const Handle<ShopSection>> sections) {
    const auto onSale =
        std::ranges::count_if(sections, [](const auto& section) { return section->ShouldShowSection(); });
    // The header state goes to every section, including those off sale, whose objects
    // ShowSectionsOnSale hides.
    for (const auto& section : sections) section->SetHeaderActive(onSale != 1);
}

}  // namespace zb
