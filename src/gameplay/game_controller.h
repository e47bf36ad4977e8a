#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/registry/service_locator.h"
#include "gameplay/gameplay_analytics_helper.h"
#include "gameplay/level_stage.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/rocket/target_selector.h"
#include "platform/animation/curve.h"
#include "platform/core/event.h"
#include "platform/scene/object_template.h"

namespace zb {

class Animator;
class Ball;
class BallSignController;
class Cannon;
class GameplaySettingsController;
class IContactNodeOwner;
class Image;
class Label;
class OpeningRocket;
class AnchoredRect;

/// How an attempt at a level stands. Won and Lost are final.
enum class AttemptState { Playing, OfferShown, Won, Lost };

/// Plays the player's saved level, from its first stage to a win or a loss. One level to a scene.
///
/// game_controller.cpp sets the level and its stages up, game_controller_play.cpp has the shots and the
/// ways in which a level ends, game_controller_sequences.cpp what is shown before and between the stages.
class GameController final : public ServiceBehaviour {
public:
    static constexpr int RocketPerPrelevel = 3;
    static constexpr int BallPoolSize = 5;
    static constexpr float OpeningRocketSpawnInterval = 0.1f;
    /// Below this progress number a win leads straight into the next level.
    static constexpr int SkipMenuLevelLimit = 19;
    static constexpr float OutOfMovesForceFailDelay = 15;

    Handle<Cannon> cannon;
    Handle<SceneObject> ground;
    Handle<SceneObject> stagesRoot;
    Curve stageScaleDownCurve;
    Curve stageScaleUpCurve;
    ObjectTemplate openingRocketTemplate;

    /// Shown at an anchored y of 0.
    Handle<AnchoredRect> topPanelRootTransform;
    Handle<BallSignController> ballSignController;
    Handle<GameplaySettingsController> gameplaySettingsController;
    /// Has the states "StageSignOpenAnim" and "StageSignCloseAnim".
    Handle<Animator> stageSignAnimator;
    Handle<Label> stageSignText;
    /// Starts hidden and transparent.
    Handle<Image> boosterTint;

    // The level. It is loaded in the controller's first frame.

    const LevelData& GetLevelData() const { return _levelData; }
    /// The player's progress number.
    int GetLevelIndex() const { return _levelIndex; }
    int GetStageCount() const { return _levelData.GetStageCount(); }
    int GetStageIndex() const { return _currentStageIndex; }
    int GetActiveStreakCount() const { return _activeStreakCount; }
    int GetCoinRewardForLevel() const;
    bool ShouldSkipMenuAfterWin() const { return _levelIndex < SkipMenuLevelLimit; }
    bool ShouldTryShowInterAfterWin() const;

    // The stage

    const std::vector<Handle<BaseObject>>& GetLiveObjects() const { return _currentStage.LiveObjects; }
    const std::vector<Handle<Table>>& GetTables() const { return _currentStage.Tables; }
    const std::vector<Handle<Blocker>>& GetBlockers() const { return _currentStage.Blockers; }
    const std::vector<Handle<Ball>>& GetLiveBalls() const { return _liveBalls; }
    /// Objects first, then balls.
    std::vector<IContactNodeOwner*> GetOwnersTouchingTable(const Table* table) const;
    /// These two count the stages still to come as well.
    int GetRemainingObjectCount() const;
    float GetRemainingObjectMass() const;
    /// Well behind the farthest object; a ball that gets there has missed.
    float TableEndLineZ() const { return _tableEndLineZ; }

    /// Takes the object out of play.
    void DestroyObject(BaseObject& object);
    void AddToLiveBalls(Ball& ball);
    void RemoveFromLiveBalls(Ball& ball);
    /// While any is held, something is under way that may change the outcome, and none is declared.
    void IncreaseEndBlocker() { ++_endBlockerCount; }
    void DecreaseEndBlocker() { --_endBlockerCount; }

    // The play

    AttemptState GetState() const { return _state; }
    bool HasEnded() const { return _state == AttemptState::Won || _state == AttemptState::Lost; }
    /// While locked, the pointer is ignored and the level neither ends nor moves on by itself.
    bool IsGameplayLocked() const { return _gameplayLocked; }
    int GetRemainingMoves() const { return _remainingMoves; }

    /// Aims while the finger is down and shoots when it comes up.
    void OnClick();
    /// These two do nothing unless the attempt is being played.
    void CompleteStage();
    void Fail();
    void OnEgoBought(int moves);
    void OnEgoRejected() { LoseLevel(FailReason::OutOfMoves); }
    void OnGameQuit() { LoseLevel(FailReason::Quit); }

private:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;

    void LoadLevel(int levelIndex);
    LevelStage LoadStage(int stageIndex) const;
    void PayForBoosters();
    void AfterLevelSetup();
    void AfterStageSetup();
    void SetObjectMasses();
    void PositionBackGroundCollider();

    void CheckForClick();
    void CheckForComplete();
    void CheckForFail();
    bool HasComeToRest() const;
    void UpdateRemainingMoves();
    void WinLevel();
    void LoseLevel(FailReason reason);

    void OnGameplayExposed();
    void UnlockIfPlaying();
    int OpeningRocketCount() const;
    void ShowStageNumber();
    Routine RunPostLoadingGameplayReveal();
    Routine PlayStagedLevelStartAnimationRoutine();
    Routine WaitForActiveTutorialsToFinish();
    Routine TransitToNextStage(Action onComplete);
    Routine FinishStageTransitionAfterRocket();
    Routine PlayOpeningRocketRoutine();
    void FlashBoosterTint();
    OpeningRocket* TrySpawnOpeningRocket(int index, int totalCount, TargetSelector targetSelector);

    LevelData _levelData;
    int _levelIndex = 0;
    std::string _collectionName;
    int _collectionVersion = 0;
    bool _prelevelRocketSelected = false;
    int _activeStreakCount = 0;
    GameplayAnalyticsHelper _analyticsHelper;

    LevelStage _currentStage;
    int _currentStageIndex = 0;
    float _tableEndLineZ = 0;
    std::vector<Handle<Ball>> _liveBalls;

    AttemptState _state = AttemptState::Playing;
    bool _gameplayLocked = false;
    int _endBlockerCount = 0;
    int _remainingMoves = 0;
    /// The game time at which the moves were first seen used up.
    std::optional<double> _outOfMovesTime;
    /// What leads into the current stage: its sign, tutorials and rockets.
    RoutineHandle _stageOpening;
    RoutineHandle _stageChange;
};

}  // namespace zb
