/*
 * Switches the display between normal lives and unlimited time, and keeps the button in step with
 * the life count. The first is polled in every frame, the second arrives through a tracker, and a
 * click opens the popup.
 */
#include "foundation/lives/life_button_controller.h"

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/lives/life_tracker_helper.h"
#include "meta/popups/popup_controller.h"

namespace zb {

void LifeButtonController::OnEnable() {
    button->Bind(*this, &LifeButtonController::OnClick);
    // Also calls UpdateButton now, so the button is right before any life changes.
    LifeTrackerHelper::AddLifeCountTracker(*this, &LifeButtonController::UpdateButton);
}

void LifeButtonController::OnDisable() { LifeTrackerHelper::RemoveLifeCountTracker(*this); }

void LifeButtonController::OnFrame() {
    const bool unlimited = TimedInventoryHelper::HasTime(TimedInventoryItemType::UnlimitedLife);
    button->Object().SetActive(!unlimited);
    normalLifeIcon->SetActive(!unlimited);
    normalLifeCounter->SetActive(!unlimited);
    unlimitedLifeIcon->SetActive(unlimited);
    unlimitedLifeCounter->SetActive(unlimited);
}

// At 4 of 5 lives the button works and shows its plus; at 5 it does neither.
void LifeButtonController::UpdateButton(int count) {
    const bool isLifeMissing = count < LifeHelper::MaxLifeCount;
    button->SetInteractable(isLifeMissing);
    plusGO->SetActive(isLifeMissing);
}

void LifeButtonController::OnClick() { ServiceLocator::Get<PopupController>().Open(PopupType::MoreLives); }

}  // namespace zb
