/*
 * Plays the timed sequences around a stage: the opening once the loading screen is gone, the
 * change to the next stage, and the opening rockets. They are coroutines that wait on times,
 * tweens and tutorials, and both openings end in UnlockIfPlaying, which gives the player control.
 * During a stage change the lock must hold until then, since the stage is swapped and scaled in
 * between.
 */
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "foundation/scene_flow/scene_handler.h"
#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/rocket/opening_rocket.h"
#include "gameplay/rocket/rocket_target_pool.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

const std::string SignOpenState = "StageSignOpenAnim";
const std::string SignCloseState = "StageSignCloseAnim";
constexpr float SignOpenDuration = 0.7f;
constexpr float SignCloseDuration = 0.5f;

constexpr float ShrunkStageScale = 0.02f;
constexpr float StageShrinkDuration = 0.3f;
constexpr float StageGrowDuration = 0.6f;

/// Behind the camera.
constexpr Vec3 RocketSpawnPosition{0, 0, -50};

TutorialManager& Tutorials() { return ServiceLocator::Get<TutorialManager>(); }

}  // namespace

void GameController::OnGameplayExposed() {
    SceneHandler::OnLoadingDisappear.Remove(*this);
    if (_state != AttemptState::Playing || _currentStageIndex > 0) return;
    // A level of one stage without rockets stays open to play while the reveal runs; 2 stages, or
    // a single rocket, lock it until the reveal ends.
    _gameplayLocked = GetStageCount() > 1 || OpeningRocketCount() > 0;
    _stageOpening = StartRoutine(RunPostLoadingGameplayReveal());
}

// The state can change while a routine waits, and an unlock after a win, a loss or an open offer
// would let shots through.
void GameController::UnlockIfPlaying() {
    if (_state == AttemptState::Playing) _gameplayLocked = false;
}

void GameController::ShowStageNumber() {
    stageSignText->SetText(fmt::format("Stage {0}/{1}", _currentStageIndex + 1, GetStageCount()));
}

Routine GameController::RunPostLoadingGameplayReveal() {
    if (GetStageCount() > 1) co_await PlayStagedLevelStartAnimationRoutine();
    co_await WaitForActiveTutorialsToFinish();
    co_await PlayOpeningRocketRoutine();
    UnlockIfPlaying();
}

Routine GameController::PlayStagedLevelStartAnimationRoutine() {
    ShowStageNumber();
    co_await Seconds(0.4f);
    stageSignAnimator->Play(SignOpenState);
    co_await Seconds(SignOpenDuration);
    co_await Seconds(0.15f);

    // The tutorial's first step points at the sign, which stays until that is done.
    const auto signExplained = std::make_shared<bool>(false);
    // The flag is shared because the tutorial may still hold the callback after this routine is
    // stopped. Or-ing keeps it true when steps after 1 are reported.
    Tutorials().CheckStagedLevelTutorial([signExplained](int step, int) { *signExplained |= step == 1; });
    if (Tutorials().AnyActiveTutorial()) co_await Until([&] { return *signExplained; });
    co_await Seconds(0.15f);

    stageSignAnimator->Play(SignCloseState);
    co_await Seconds(SignCloseDuration);
}

Routine GameController::WaitForActiveTutorialsToFinish() {
    Tutorials().CheckTutorial();
    co_await Until([] { return !Tutorials().AnyActiveTutorial(); });
}

// The sign opens, the old stage shrinks, the new one grows and the sign closes: 0.7 + 0.3 + 0.6 +
// 0.5 = 2.1 s, and a frame for the swap.
Routine GameController::TransitToNextStage(Action onComplete) {
    ShowStageNumber();
    stageSignAnimator->Play(SignOpenState);
    ballSignController->Fill(_currentStageIndex, SignOpenDuration);
    co_await Seconds(SignOpenDuration);

    Tween::Scale(*_currentStage.RootTransform, ShrunkStageScale, StageShrinkDuration)
        .SetEase(stageScaleDownCurve);
    co_await Seconds(StageShrinkDuration);

    _currentStage.RootTransform->SetActive(false);
    _currentStage = LoadStage(_currentStageIndex);
    // The bodies must be frozen before the root is scaled and a frame passes, or physics would act
    // on them at the small size.
    _currentStage.Deactivate();
    _currentStage.RootTransform->SetLocalScale(ShrunkStageScale);
    co_await NextFrame();

    // Waiting for the tween itself makes sure that the objects are released at exactly their full size.
    const Tween growth =
        Tween::Scale(*_currentStage.RootTransform, 1, StageGrowDuration).SetEase(stageScaleUpCurve);
    co_await growth;

    _currentStage.Activate();
    stageSignAnimator->Play(SignCloseState);
    co_await Seconds(SignCloseDuration);
    onComplete();
}

Routine GameController::FinishStageTransitionAfterRocket() {
    co_await WaitForActiveTutorialsToFinish();
    co_await PlayOpeningRocketRoutine();
    UnlockIfPlaying();
}

int GameController::OpeningRocketCount() const {
    return _activeStreakCount + (_prelevelRocketSelected ? RocketPerPrelevel : 0);
}

Routine GameController::PlayOpeningRocketRoutine() {
    const int rocketCount = OpeningRocketCount();
    if (!openingRocketTemplate || rocketCount <= 0) co_return;
    FlashBoosterTint();

    // Each rocket gets its own copy of the selector, and the shared pool makes them draw from one
    // store for as long as a copy lives. The live objects are read at the moment of the call, not
    // of the launch.
    const auto pool = std::make_shared<RocketTargetPool>(rocketCount);
    const TargetSelector targetSelector = [this, pool] { return pool->Take(_currentStage.LiveObjects); };
    std::vector<Handle<OpeningRocket>> instances;
    for (int index = 0; index < rocketCount; ++index) {
        if (index > 0) co_await Seconds(OpeningRocketSpawnInterval);
        OpeningRocket* rocket = TrySpawnOpeningRocket(index, rocketCount, targetSelector);
        if (!rocket) break;
        instances.push_back(rocket);
    }

    const auto isComplete = [](const Handle<OpeningRocket>& rocket) {
        // A rocket that is gone counts as done, or the wait would not end.
        return !rocket || rocket->IsComplete();
    };
    co_await Until([&] { return std::ranges::all_of(instances, isComplete); });
}

void GameController::FlashBoosterTint() {
    boosterTint->Object().SetActive(true);
    // The tint rises from 0.3 to 0.5 s, stays at 0.6 until 1.1 s and is gone at 1.3 s, whatever
    // the number of rockets.
    Tween::Fade(*boosterTint, 0.6f, 0.2f).SetDelay(0.3f);
    Tween::Fade(*boosterTint, 0, 0.2f).SetDelay(1.1f).OnComplete([tint = boosterTint] {
        tint->Object().SetActive(false);
    });
}

OpeningRocket* GameController::TrySpawnOpeningRocket(int index, int totalCount,
                                                     TargetSelector targetSelector) {
    SceneObject& object = openingRocketTemplate.Instantiate();
    object.SetPosition(RocketSpawnPosition);
    auto* rocket = object.Find<OpeningRocket>();
    // An instance without the component is destroyed, and the null result makes the caller stop
    // launching and wait for those already in flight.
    if (rocket)
        rocket->BeginFlight(index, totalCount, std::move(targetSelector));
    else
        object.Destroy();
    return rocket;
}

}  // namespace zb
