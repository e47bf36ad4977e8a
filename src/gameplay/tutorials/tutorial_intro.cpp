/*
 * Runs the first lesson in two steps. Play saves the flag and starts Run, which opens a hole,
 * waits for a press and release inside it, lets the shot be watched, then opens a second hole over
 * the ball count and waits for a tap. The tint's button feeds both waits.
 */
#include "gameplay/tutorials/tutorial_intro.h"

#include "foundation/utils/ui_utils.h"
#include "gameplay/game_controller.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

constexpr Color PanelColor{0, 0, 0, 0.8f};
constexpr float ShotWatchingTime = 1;
constexpr float ReadingTime = 0.75f;

}  // namespace

bool TutorialIntro::ShouldPlay(const LevelData& levelData) {
    return levelData.levelIndex == 1 && !IsSeen(&TutorialProgressData::tutorialIntroDone);
}

void TutorialIntro::Play(TutorialManager& manager, StepCallback) {
    MarkSeen(&TutorialProgressData::tutorialIntroDone);
    Show();
    ShowTapStep(false);
    ballCountPanel->SetActive(false);
    StartRoutine(Run(manager));
}

Routine TutorialIntro::Run(Handle<TutorialManager> manager) {
    tint->SetColor(PanelColor);
    OpenHole(TapHole);
    ShowTapStep(true);
    co_await WaitForShot();

    tint->BecomeTransparentInstant();
    ShowTapStep(false);
    co_await Seconds(ShotWatchingTime);

    ballCountPanel->SetActive(true);
    OpenHole(BallCountHole);
    co_await WaitForTap(ReadingTime);
    manager->OnTutorialEnd();
}

Routine TutorialIntro::WaitForShot() {
    _clickedDownInside = _step1Finish = false;
    tint->SetOnClickDown([this] { _clickedDownInside = IsPointerInTapHole(); });
    tint->SetOnClickUp([this] {
        // Both ends of the tap must lie in the hole, so a finger that slides in or out fires
        // nothing.
        if (!_clickedDownInside || !IsPointerInTapHole()) return;
        // The tint takes the tap, so the shot has to be passed on by hand.
        ServiceLocator::Get<GameController>().OnClick();
        _step1Finish = true;
    });
    co_await Until([this] { return _step1Finish; });
    tint->ClearOnClick();
    tint->ClearOnClickDown();
    tint->ClearOnClickUp();
}

void TutorialIntro::ShowTapStep(bool shown) {
    tapPanel->SetActive(shown);
    hand->SetActive(shown);
}

bool TutorialIntro::IsPointerInTapHole() const {
    const Vec2 point = GetNormalizedPointOnTint(Input::PointerPosition());
    // Only the clear part counts. (0.55, 0.542) is 0.05 away and inside, while the fallback (0, 0)
    // is about 0.74 away and outside.
    return glm::distance(point, Vec2(TapHole.x, TapHole.y)) < TapHole.innerWidth;
}

Vec2 TutorialIntro::GetNormalizedPointOnTint(Vec2 screenPos) const {
    const AnchoredRect& rect = tint->tintImage->GetRect();
    const Rect area = rect.LocalRect();
    if (!UIUtils::GetRootCanvas(rect) || area.Width() <= 0 || area.Height() <= 0) return Vec2(0);
    // With a lower corner of (-200, -400) and a size of 400 by 800, local (0, 0) gives (0.5, 0.5).
    return (rect.ScreenToLocal(screenPos) - area.min) / area.Size();
}

}  // namespace zb
