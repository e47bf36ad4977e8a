/*
 * Answers from the booster type when the prelevel booster unlocks, whether its tutorial is due and
 * which inventory item it spends, and records a finished tutorial in the save data.
 */
#include "gameplay/prelevel_booster_helper.h"

#include <stdexcept>

#include "foundation/inventory/inventory_types.h"
#include "foundation/player_state/save_data.h"

namespace zb {

int PrelevelBoosterHelper::GetUnlockLevelForType(PrelevelBoosterType type) {
    constexpr int RocketUnlockLevel = 23;
    return type == PrelevelBoosterType::Rocket ? RocketUnlockLevel : 0;
}

bool PrelevelBoosterHelper::ShouldShowPrelevelTutorial(PrelevelBoosterType type, int level) {
    // The unlock level itself counts, so level 23 shows the tutorial and level 22 does not, until
    // the saved flag is set.
    return type == PrelevelBoosterType::Rocket && level >= GetUnlockLevelForType(type) &&
           !SaveData::TutorialProgress().tutorialPrelevelBoosterRocketDone;
}

void PrelevelBoosterHelper::MarkPrelevelTutorialDone(PrelevelBoosterType type) {
    if (type == PrelevelBoosterType::Rocket)
        SaveData::TutorialProgress().tutorialPrelevelBoosterRocketDone = true;
    SaveService::HandleChange(SaveBehaviour::SaveNow);
}

InventoryItemType PrelevelBoosterHelper::ToInventoryItemType(PrelevelBoosterType type) {
    if (type != PrelevelBoosterType::Rocket) throw std::out_of_range("type");
    return InventoryItemType::PrelevelRocket;
}

}  // namespace zb
