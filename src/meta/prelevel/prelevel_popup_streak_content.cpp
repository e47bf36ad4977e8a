/*
 * Adds a streak panel and an info tooltip to the shared content. Prepare resets the tooltip, shows
 * the streak or its lock, and starts at most one tutorial, with the streak's taking precedence.
 * The tooltip is opened by InfoClicked and closed from OnFrame by the next press anywhere;
 * `_lastTooltipCloseFrame` keeps the two from undoing each other.
 */
#include "meta/prelevel/prelevel_popup_streak_content.h"

#include <fmt/core.h>

#include "foundation/buttons/vusk_button.h"
#include "gameplay/streak_helper.h"
#include "meta/prelevel/ui_tutorial_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/frame_time.h"
#include "platform/input/input.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace zb {

namespace {
/// So that a tap on the info button that closed the tooltip does not open it again.
constexpr int TooltipReopenFrames = 10;
}  // namespace

void PrelevelPopupStreakContent::Prepare(PrelevelPopup& popup, int level, PrelevelPopupType type,
                                         int currentStreak, int maxStreak) {
    HideTooltip();
    ShowStreak(currentStreak, maxStreak);
    PrepareShared(popup, level, type);
    infoButton->Bind(*this, &PrelevelPopupStreakContent::InfoClicked);

    if (StreakHelper::ShouldShowPrelevelTutorial(level))
        StartStreakTutorial();
    else
        StartRocketTutorialIfDue(level);
}

void PrelevelPopupStreakContent::ShowStreak(int currentStreak, int maxStreak) {
    const bool unlocked = StreakHelper::IsUnlocked();
    lockedStreakPanel->SetActive(!unlocked);
    streakPanel->Object().SetActive(unlocked);
    if (!unlocked) {
        lockText->SetText(fmt::format("Reach Level {}\nto unlock", StreakHelper::StreakUnlockLevel));
        return;
    }
    // The count must have a sprite, or `at` throws.
    streakGiftImage->SetSprite(streakGiftSprites.at(currentStreak));
    streakStatusText->SetText(fmt::format("{}/{}", currentStreak, maxStreak));
    // The casts avoid integer division: 2 of 3 fills about 0.67 of the bar, not 0. The maximum
    // must not be 0.
    streakStatusFiller->SetFillAmount(static_cast<float>(currentStreak) / static_cast<float>(maxStreak));
}

void PrelevelPopupStreakContent::StartStreakTutorial() {
    // Keeps the tooltip from being opened during the tutorial; the callback enables the button
    // again and opens the tooltip itself.
    infoButton->SetInteractable(false);
    ServiceLocator::Get<UITutorialController>().PlayPrelevelStreakTutorial(*streakPanel, [this] {
        infoButton->SetInteractable(true);
        InfoClicked();
    });
    StreakHelper::MarkPrelevelTutorialDone();
}

void PrelevelPopupStreakContent::InfoClicked() {
    // After a close in frame 200, taps are ignored up to frame 209 and work again from 210.
    if (Time::FrameCount() - _lastTooltipCloseFrame < TooltipReopenFrames) return;
    _tooltipOpen = true;
    infoTooltipAnimator->Object().SetActive(true);
    infoTooltipAnimator->Play(TooltipOpenState);
}

void PrelevelPopupStreakContent::OnFrame() {
    if (!_tooltipOpen || !Input::WasPressed()) return;
    // Recorded here and not in HideTooltip, so the reset in Prepare does not block the info
    // button.
    _lastTooltipCloseFrame = Time::FrameCount();
    HideTooltip();
}

void PrelevelPopupStreakContent::HideTooltip() {
    infoTooltipAnimator->Play(TooltipCloseState);
    infoTooltipAnimator->Object().SetActive(false);
    _tooltipOpen = false;
}

}  // namespace zb
