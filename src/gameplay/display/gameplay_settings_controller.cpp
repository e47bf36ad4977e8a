/*
 * Opens and closes the settings panel, passes taps on its switches on to the settings, and leads
 * to the exit popup. Init hides the panel and binds the buttons; from then on `_open` records
 * whether it is showing, and has to change together with SetVisible. The tint closes the panel a
 * frame late, the exit button at once.
 */
#include "gameplay/display/gameplay_settings_controller.h"

#include "foundation/buttons/on_off_button.h"
#include "foundation/buttons/setting_switches.h"
#include "foundation/player_state/save_data.h"
#include "gameplay/game_controller.h"
#include "meta/popups/popup_controller.h"
#include "platform/ui/image.h"

namespace zb {

void GameplaySettingsController::Init(const LevelData& levelData) {
    SetVisible(false);
    settingsButton->Bind(*this, &GameplaySettingsController::OnSettingsClick);
    SetStates();
    SetCallbacks();
    settingsButtonBGImage->SetSprite(
        settingsButtonBGSprites.at(static_cast<std::size_t>(levelData.difficulty)));
}

// The settings button is left alone here, since it has to stay available to open the panel again.
void GameplaySettingsController::SetVisible(bool on) {
    tint->SetActive(on);
    for (const auto& button : {musicButton, sfxButton, hapticButton}) button->Object().SetActive(on);
    exitButton->Object().SetActive(on);
}

// The buttons take their first state from the saved settings; after that, each tap updates its own
// button.
void GameplaySettingsController::SetStates() {
    musicButton->SetState(SaveData::MusicOn());
    sfxButton->SetState(SaveData::SfxOn());
    hapticButton->SetState(SaveData::HapticOn());
}

void GameplaySettingsController::SetCallbacks() {
    tintButton->Bind(*this, &GameplaySettingsController::OnTintClicked);
    musicButton->Bind(*this, &GameplaySettingsController::OnMusicButtonClicked);
    sfxButton->Bind(*this, &GameplaySettingsController::OnSfxButtonClicked);
    hapticButton->Bind(*this, &GameplaySettingsController::OnHapticButtonClicked);
    exitButton->Bind(*this, &GameplaySettingsController::OnExitClicked);
}

void GameplaySettingsController::OnSettingsClick() {
    // While the level is locked this button can't close an open panel either. The tint still can,
    // as its handler doesn't ask for the lock.
    if (ServiceLocator::Get<GameController>().IsGameplayLocked()) return;
    _open = !_open;
    SetVisible(_open);
    if (_open) SetCallbacks();
}

void GameplaySettingsController::OnTintClicked() { StartRoutine(CloseNextFrame()); }

/// The tint outlasts the tap that closes it, or that tap would go through and fire the cannon.
Routine GameplaySettingsController::CloseNextFrame() {
    co_await NextFrame();
    Close();
}

void GameplaySettingsController::Close() {
    _open = false;
    SetVisible(false);
}

void GameplaySettingsController::OnExitClicked() {
    // Closing comes before the state check, so the panel goes away even when no popup follows.
    Close();
    const auto& game = ServiceLocator::Get<GameController>();
    // A ball still in the air can win the level while the panel is open, and a won level can't be quit.
    if (game.GetState() != AttemptState::Playing) return;
    ServiceLocator::Get<PopupController>().Open(PopupType::LevelExit,
                                                {{"streakCount", game.GetActiveStreakCount()}});
}

// The toggle returns the state to show, so the button follows the setting and keeps no count of
// its own. The two handlers below work the same way.
void GameplaySettingsController::OnMusicButtonClicked() { musicButton->SetState(ToggleMusic()); }

void GameplaySettingsController::OnSfxButtonClicked() { sfxButton->SetState(ToggleSfx()); }

void GameplaySettingsController::OnHapticButtonClicked() { hapticButton->SetState(ToggleHaptics()); }

}  // namespace zb
