/*
 * Drives an attempt from frame to frame: a touch aims the cannon, a release shoots, and then the
 * stage is tested for being cleared and the attempt for being lost. A cleared stage leads to the
 * next one, or after the last to the rewards; running out of moves opens an offer, from which the
 * attempt goes on or ends. The state says how the attempt stands, and the gameplay lock stops
 * input and both tests while a routine or the offer is busy.
 */
#include <algorithm>

#include "foundation/inventory/inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/routines/delayed_worker.h"
#include "foundation/utils/saturate.h"
#include "foundation/utils/screen_utils.h"
#include "foundation/utils/ui_utils.h"
#include "gameplay/ball.h"
#include "gameplay/cannon.h"
#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/streak_helper.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/world/base_object.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/popup_controller.h"
#include "platform/core/frame_time.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/anchored_rect.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/attribution/attribution_helper.h"

namespace zb {
namespace {

constexpr float TopPanelAwayY = 500;
constexpr float TopPanelSlideDuration = 0.4f;
constexpr float TopPanelDelayAfterWin = 0.3f;
constexpr float WinPopupDelay = 0.5f;

PopupController& Popups() { return ServiceLocator::Get<PopupController>(); }

Tween SlideAway(AnchoredRect& panel) {
    return Tween::AnchoredMoveY(panel, TopPanelAwayY, TopPanelSlideDuration).SetEase(Ease::InBack);
}

void SlideBack(AnchoredRect& panel) {
    Tween::AnchoredMoveY(panel, 0, TopPanelSlideDuration).SetEase(Ease::OutBack);
}

void HandOverToMenu(bool won, int coins) {
    MenuController::IsAfterWin = won;
    MenuController::CoinToCollect = coins;
}

}  // namespace

// Completion is tested before failure: when the last ball clears the stage, CompleteStage sets the
// lock and CheckForFail then returns at once.
void GameController::OnFrame() {
    CheckForClick();
    CheckForComplete();
    CheckForFail();
}

void GameController::CheckForClick() {
    if (!Input::IsHeld() && !Input::WasReleased()) return;
    if (ServiceLocator::Get<TutorialManager>().AnyActiveTutorial()) return;
    if (UIUtils::IsPointerOverUIElement() || Popups().AreThereOpenPopups()) return;
    if (ScreenUtils::IsInTopUnsafeArea(Input::PointerPosition())) return;
    if (_remainingMoves > 0 && !_gameplayLocked) OnClick();
}

void GameController::OnClick() {
    if (Input::IsHeld()) cannon->LookAtTarget();
    // TryShoot runs on a release alone, and a shot that it refuses costs no move: with 3 left, an
    // accepted shot leaves 2 and a refused one 3.
    if (Input::WasReleased() && cannon->TryShoot()) {
        --_remainingMoves;
        UpdateRemainingMoves();
    }
}

void GameController::UpdateRemainingMoves() { ballSignController->UpdateRemainingMoves(_remainingMoves); }

void GameController::CheckForComplete() {
    if (_gameplayLocked || _endBlockerCount > 0 || !_currentStage.LiveObjects.empty()) return;
    if (!Popups().AreThereOpenPopups()) CompleteStage();
}

void GameController::CompleteStage() {
    if (_state != AttemptState::Playing || _stageChange.IsRunning()) return;
    // The intro's shot can clear a stage before its opening is over, whose end would unlock the level.
    _stageOpening.Stop();
    _gameplayLocked = true;
    // The index moves on before the test, so in a level of 3 stages clearing index 0 gives 1 and a
    // transition, while clearing index 2 gives 3 and the win. WinLevel therefore sees an index
    // equal to the stage count.
    if (++_currentStageIndex >= GetStageCount()) return WinLevel();
    _stageChange = StartRoutine(TransitToNextStage([this] {
        AfterStageSetup();
        _stageOpening = StartRoutine(FinishStageTransitionAfterRocket());
    }));
}

void GameController::WinLevel() {
    _state = AttemptState::Won;
    _analyticsHelper.LevelWin(_remainingMoves, _currentStageIndex);
    StreakHelper::OnLevelWon(_levelIndex, _activeStreakCount);
    SaveData::SetLevel(SaturatingAdd(_levelIndex, 1));
    AttributionHelper::UpdateLevelIndex();
    ServiceLocator::Get<LifeHelper>().AddLife(1);

    const int coins = GetCoinRewardForLevel();
    InventoryHelper::AddAmount({InventoryItemType::Coin, coins}, true, InventoryEarnSource::LevelWin);
    HandOverToMenu(true, coins);

    // The panel moves from 0.3 to 0.7 s, so the popup opens at 0.5 s while it is still on its way.
    SlideAway(*topPanelRootTransform).SetDelay(TopPanelDelayAfterWin);
    const auto openWinPopup = [] { Popups().Open(PopupType::Win); };
    DelayedWorker::CallAfter(WinPopupDelay, openWinPopup, LifeType::Scene);
}

int GameController::GetCoinRewardForLevel() const {
    switch (_levelData.difficulty) {
        case LevelDifficulty::Normal: return 20;
        case LevelDifficulty::Hard: return 50;
        case LevelDifficulty::SuperHard: return 100;
    }
    return 0;
}

bool GameController::ShouldTryShowInterAfterWin() const {
    return ControlledKeyHelper::GetBool(ControlledKeys::InterOnEveryTry) ||
           _levelData.difficulty != LevelDifficulty::Normal;
}

void GameController::CheckForFail() {
    if (_gameplayLocked) return;
    if (_remainingMoves > 0) return _outOfMovesTime.reset();
    // The clock starts in the first unlocked frame without moves and keeps running while the
    // blocker count holds failure back, so a long block can use up the whole delay.
    if (!_outOfMovesTime) _outOfMovesTime = Time::Now();
    // A cleared stage may be waiting for a popup to close, and is not lost however long that takes.
    if (_endBlockerCount > 0 || _currentStage.LiveObjects.empty()) return;
    if (Time::Now() - *_outOfMovesTime >= OutOfMovesForceFailDelay || HasComeToRest()) Fail();
}

/// One object at rest, with no ball left that could move it, is enough to know that the stage stays.
bool GameController::HasComeToRest() const {
    const auto moves = [](const auto& body) { return body->HasSignificantMovement(); };
    // With no live objects all_of is true and the result false, but CheckForFail has returned by
    // then. With no live balls none_of is true, so the objects alone decide.
    return !std::ranges::all_of(_currentStage.LiveObjects, moves) && std::ranges::none_of(_liveBalls, moves);
}

// This opens the offer and is not yet the loss: OnEgoBought resumes the attempt and LoseLevel ends
// it. The state test keeps a second popup from opening over the first.
void GameController::Fail() {
    if (_state != AttemptState::Playing) return;
    _state = AttemptState::OfferShown;
    _gameplayLocked = true;
    SlideAway(*topPanelRootTransform);
    Popups().Open(PopupType::Ego, {{"streakCount", _activeStreakCount}});
    _analyticsHelper.LevelEgoShow(GetRemainingObjectCount(), GetRemainingObjectMass(), _currentStageIndex);
    HandOverToMenu(false, 0);
}

void GameController::OnEgoBought(int moves) {
    if (HasEnded()) return;
    _state = AttemptState::Playing;
    // A stage change still running keeps the lock; the opening that follows it ends in
    // UnlockIfPlaying, which needs the state to be Playing again.
    _gameplayLocked = _stageChange.IsRunning();
    SlideBack(*topPanelRootTransform);
    _remainingMoves += moves;
    _outOfMovesTime.reset();
    UpdateRemainingMoves();
    _analyticsHelper.OnEgoBought(moves);
}

void GameController::LoseLevel(FailReason reason) {
    if (HasEnded()) return;
    // Once the state is Lost, UnlockIfPlaying does nothing, so a routine that is still running
    // can't open play again.
    _state = AttemptState::Lost;
    _gameplayLocked = true;
    StreakHelper::OnLevelLostOrAbandoned();
    _analyticsHelper.LevelFail(GetRemainingObjectCount(), GetRemainingObjectMass(), _remainingMoves, reason,
                               _currentStageIndex);
    HandOverToMenu(false, 0);
}

}  // namespace zb
