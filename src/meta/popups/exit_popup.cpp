/*
 * Decides whether a level is really abandoned. `_currentStep` picks the one entry of `steps` that
 * is visible, and each press of Quit moves it on, past steps that do not apply. Once it has run
 * off the end, the game is told and the popup is handed over to OfferAnotherTry.
 */
#include "meta/popups/exit_popup.h"

#include "foundation/buttons/vusk_button.h"
#include "gameplay/game_controller.h"
#include "meta/popups/try_again.h"
#include "platform/ui/image.h"

namespace zb {

namespace {
constexpr int ConfirmationStep = 0;
constexpr int StreakWarningStep = 1;
}  // namespace

void ExitPopup::Prepare(const OpenParameters& openParameters) {
    _streakCount = openParameters.Get<int>("streakCount");
    // Starts again from the confirmation, as an earlier opening may have left the step further on.
    _currentStep = ConfirmationStep;
    UpdateVisuals();
    closeButton->Bind(*this, &ExitPopup::OnCloseClick);
    quitButton->Bind(*this, &ExitPopup::OnQuitClick);
}

bool ExitPopup::ShouldShowStep(int step) const {
    return step == ConfirmationStep || (step == StreakWarningStep && _streakCount > 0);
}

void ExitPopup::UpdateVisuals() {
    if (_currentStep == StreakWarningStep) streakGiftImage->SetSprite(streakGiftSprites.at(_streakCount));
    for (int step = 0; step < std::ssize(steps); ++step) steps[step]->SetActive(step == _currentStep);
}

void ExitPopup::OnQuitClick() {
    if (HasQuit()) return;
    // With two steps and a streak of 0, the first press goes from 0 past 1 to 2 and quits; with a
    // streak of 3 it stops at 1 and shows the warning.
    ++_currentStep;
    while (!HasQuit() && !ShouldShowStep(_currentStep)) ++_currentStep;
    if (!HasQuit()) {
        UpdateVisuals();
        return;
    }
    ServiceLocator::Get<GameController>().OnGameQuit();
    OfferAnotherTry(*this, InterShowSource::LevelQuit);
}

void ExitPopup::OnCloseClick() {
    if (!HasQuit()) Close();
}

}  // namespace zb
