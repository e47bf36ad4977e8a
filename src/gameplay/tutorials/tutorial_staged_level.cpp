/*
 * Teaches staged levels in two steps, each with its own message and hole, and each ended by a tap.
 * Play saves the flag, hides both messages and starts Run; the caller's callback fires between the
 * steps.
 */
#include "gameplay/tutorials/tutorial_staged_level.h"

#include "gameplay/levels/level_data.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/scene/scene_object.h"

namespace zb {
namespace {

constexpr Color PanelColor{0, 0, 0, 0.9f};
constexpr float ReadingTime = 0.75f;
constexpr float PauseBetweenSteps = 0.5f;

}  // namespace

bool TutorialStagedLevel::ShouldPlay(const LevelData& levelData) {
    // A level with a single stage leaves the lesson unseen for later.
    return levelData.GetStageCount() > 1 && !IsSeen(&TutorialProgressData::tutorialStagedLevelDone);
}

void TutorialStagedLevel::Play(TutorialManager& manager, StepCallback onStageComplete) {
    MarkSeen(&TutorialProgressData::tutorialStagedLevelDone);
    Show();
    savePanel->SetActive(false);
    checkPanel->SetActive(false);
    StartRoutine(Run(manager, std::move(onStageComplete)));
}

Routine TutorialStagedLevel::Run(Handle<TutorialManager> manager, StepCallback onStageComplete) {
    tint->SetColor(PanelColor);
    savePanel->SetActive(true);
    OpenHole(StageSignHole);
    co_await WaitForTap(ReadingTime);

    savePanel->SetActive(false);
    // Fires after the first tap, before the pause. The second step can end 0.5 + 0.75 = 1.25
    // seconds later at the earliest.
    if (onStageComplete) onStageComplete(1, 2);
    tint->BecomeTransparentInstant();
    co_await Seconds(PauseBetweenSteps);

    checkPanel->SetActive(true);
    OpenHole(ProgressHole);
    co_await WaitForTap(ReadingTime);
    manager->OnTutorialEnd();
}

}  // namespace zb
