/*
 * Keeps at most one tutorial active. Both checks go through StartIfDue, which asks the tutorial
 * about the current level and plays it; the tutorial later calls OnTutorialEnd, which hides it and
 * frees the slot.
 */
#include "gameplay/tutorials/tutorial_manager.h"

#include "gameplay/game_controller.h"
#include "gameplay/tutorials/tutorial_staged_level.h"

namespace zb {

void TutorialManager::OnCreate() {
    ServiceBehaviour::OnCreate();
    for (const auto& tutorial : tutorials) tutorial->Object().SetActive(false);
}

void TutorialManager::CheckTutorial() {
    if (_activeTutorial) return;
    for (const auto& tutorial : tutorials)
        if (StartIfDue(*tutorial, {})) return;
}

bool TutorialManager::CheckStagedLevelTutorial(TutorialBase::StepCallback onStageComplete) {
    return !_activeTutorial && StartIfDue(*stagedLevelTutorial, std::move(onStageComplete));
}

bool TutorialManager::StartIfDue(TutorialBase& tutorial, TutorialBase::StepCallback onStepComplete) {
    if (!tutorial.ShouldPlay(ServiceLocator::Get<GameController>().GetLevelData())) return false;
    // Set before Play, which may call OnTutorialEnd at once; set afterwards, an ended tutorial
    // would keep the slot.
    _activeTutorial = tutorial;
    tutorial.Object().SetActive(true);
    tutorial.Play(*this, std::move(onStepComplete));
    return true;
}

void TutorialManager::OnTutorialEnd() {
    // A call with nothing active does nothing.
    if (const auto ended = std::exchange(_activeTutorial, nullptr)) ended->Object().SetActive(false);
}

}  // namespace zb
