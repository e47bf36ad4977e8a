/*
 * Drives one booster button as a small state machine. Prepare picks the first state from the
 * player's level, after which taps and inventory updates change it through UpdateState, the one
 * place that switches the visuals. Boosters picked here are not spent; GetSelected merely reports
 * the choice.
 */
#include "meta/prelevel/prelevel_booster_select_button.h"

#include <fmt/core.h>

#include "foundation/buttons/vusk_button.h"
#include "foundation/inventory/inventory_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "meta/popups/popup_controller.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace zb {

void PrelevelBoosterSelectButton::Prepare() {
    const int unlockLevel = PrelevelBoosterHelper::GetUnlockLevelForType(type);
    const bool locked = SaveData::Level() < unlockLevel;
    const auto index = static_cast<std::size_t>(type);
    // Free at exactly the unlock level. If that is 10, the button is locked at level 9, free at
    // 10, and depends on the inventory from 11 on.
    _isFree = SaveData::Level() == unlockLevel;

    if (locked) {
        for (auto image : boosterIconLockedImages) image->SetSprite(boosterIconLockedSprites.at(index));
        lockedUnlockLevelText->SetText(fmt::format("Level {}", unlockLevel));
    } else {
        for (auto image : boosterIconImages) image->SetSprite(boosterIconSprites.at(index));
    }
    // Must come after `_isFree` is set, which UnselectedState reads, and before the tracker is
    // added, because OnCountUpdated relies on the locked state being known.
    UpdateState(locked ? State::Locked : UnselectedState());
    button->SetInteractable(!locked);
    button->Bind(*this, &PrelevelBoosterSelectButton::OnClick);

    const InventoryItemType item = PrelevelBoosterHelper::ToInventoryItemType(type);
    // Prepare can run more than once, so an earlier registration is dropped before the new one is
    // made.
    InventoryTrackerHelper::RemoveTracker(item, *this);
    InventoryTrackerHelper::AddTracker(item, *this, &PrelevelBoosterSelectButton::OnCountUpdated);
}

void PrelevelBoosterSelectButton::OnDestroy() {
    // Without this the tracker would keep a registration for a destroyed button.
    InventoryTrackerHelper::RemoveTracker(PrelevelBoosterHelper::ToInventoryItemType(type), *this);
}

void PrelevelBoosterSelectButton::OnCountUpdated(int amount) {
    if (_currentState == State::Locked) return;
    countText->SetText(std::to_string(amount));
    // A free booster ignores the amount, so it can be picked even with 0 in stock; any other one
    // turns to NoneRemaining at 0, where a tap opens the purchase.
    UpdateState(_isFree || amount > 0 ? UnselectedState() : State::NoneRemaining);
}

void PrelevelBoosterSelectButton::OnClick() {
    // Empty until Prepare has run, and a tap means nothing before that.
    if (!_currentState) return;
    switch (*_currentState) {
        case State::Unselected:
        case State::FreeUnselected: UpdateState(State::Selected); break;
        case State::Selected: UpdateState(UnselectedState()); break;
        case State::NoneRemaining:
            ServiceLocator::Get<PopupController>().Open(PopupType::PrelevelBoosterBuy,
                                                        {{"boosterType", type}});
            break;
        case State::Locked: break;
    }
}

void PrelevelBoosterSelectButton::UpdateState(State state) {
    // The state starts out empty and so equals none of the values, which lets the first call
    // through to set up the visuals.
    if (_currentState == state) return;
    _currentState = state;
    lockedBG->SetActive(state == State::Locked);
    lockedFrame->SetActive(state == State::Locked);
    // This background serves three states: Unselected, FreeUnselected and NoneRemaining. The signs
    // below tell them apart.
    unselectedBG->SetActive(state != State::Locked && state != State::Selected);
    plusSign->SetActive(state == State::NoneRemaining);
    countSign->SetActive(state == State::Unselected);
    freeSign->SetActive(state == State::FreeUnselected);
    selectedBG->SetActive(state == State::Selected);
    selectedSign->SetActive(state == State::Selected);
}

}  // namespace zb
