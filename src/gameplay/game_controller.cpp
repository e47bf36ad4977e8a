/*
 * Sets up the saved level and its first stage, then keeps the lists and figures that play relies
 * on. The first frame loads the data, builds the stage from it, pays for boosters and prepares the
 * cannon and the physics, in that order, as each part uses what came before. After that, OnStep
 * keeps track of which table each live object and ball is touching, and the queries at the end
 * read those marks and lists.
 */
#include "gameplay/game_controller.h"

#include <algorithm>
#include <limits>

#include "foundation/inventory/inventory_helper.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "gameplay/ball.h"
#include "gameplay/cannon.h"
#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/display/gameplay_settings_controller.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/prelevel_booster_helper.h"
#include "gameplay/streak_helper.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/contact_node.h"
#include "gameplay/world/field.h"
#include "gameplay/world/object_mass_maps.h"
#include "gameplay/world/particle_controller.h"
#include "gameplay/world/physics_warmup.h"
#include "gameplay/world/table.h"

namespace zb {

void GameController::OnFirstFrame() {
    _levelIndex = SaveData::Level();
    LoadLevel(_levelIndex);
    _currentStage = LoadStage(0);

    // The streak is read before StreakHelper hears of the start, so the value kept is the one the
    // player came in with.
    _activeStreakCount = StreakHelper::GetStreakCount();
    StreakHelper::OnGameplayLevelStarted(_levelIndex);
    ballSignController->Init(_levelData);
    gameplaySettingsController->Init(_levelData);
    // This has to precede AfterLevelSetup, which reports whether the rocket was selected.
    PayForBoosters();
    AfterLevelSetup();
    AfterStageSetup();

    if (SceneHandler::IsInLoading()) {
        // While a loading screen covers the level, play stays locked and the reveal waits for the
        // screen to go.
        _gameplayLocked = true;
        SceneHandler::OnLoadingDisappear.Add(*this, &GameController::OnGameplayExposed);
    } else {
        OnGameplayExposed();
    }
}

void GameController::LoadLevel(int levelIndex) {
    auto [level, collectionName, collectionVersion] = LevelLoader::LoadLevel(levelIndex);
    _levelData = std::move(level);
    // The count comes from `_levelData` because `level` has just been moved from.
    _remainingMoves = _levelData.moveCount;
    _collectionName = std::move(collectionName);
    _collectionVersion = collectionVersion;
}

LevelStage GameController::LoadStage(int stageIndex) const {
    return LevelStage::Build(_levelData.stages.at(stageIndex), stageIndex, *stagesRoot);
}

void GameController::PayForBoosters() {
    for (const PrelevelBoosterType booster : PrelevelBoosterHelper::GetSelection()) {
        const InventoryPayload price{PrelevelBoosterHelper::ToInventoryItemType(booster), 1};
        const bool isFree = _levelIndex == PrelevelBoosterHelper::GetUnlockLevelForType(booster);
        // On the level that unlocks a booster it is free, and `||` then skips the spending. A
        // failed payment leaves the flag as it was.
        if (isFree || InventoryHelper::TrySpend(price, InventorySpendSource::Prelevel))
            _prelevelRocketSelected = true;
    }
    // The selection is cleared whether or not it was paid for, so it doesn't carry over to the
    // next level.
    PrelevelBoosterHelper::ClearSelection();
}

void GameController::AfterLevelSetup() {
    UpdateRemainingMoves();
    cannon->InitializeBallPool(BallPoolSize);
    cannon->PrewarmBalls();
    ServiceLocator::Get<ParticleController>().Initialize();
    if (!TimedInventoryHelper::HasTime(TimedInventoryItemType::UnlimitedLife))
        ServiceLocator::Get<LifeHelper>().LoseLife();
    // The counts include the stage being played, so that stage must already be built here.
    _analyticsHelper.LevelStart(_levelIndex, _levelData, {_prelevelRocketSelected}, GetRemainingObjectCount(),
                                GetRemainingObjectMass(), _collectionName, _collectionVersion);
}

// All of this depends on the current stage's objects and tables, so it has to run again whenever
// `_currentStage` is replaced. The masses are set before the warmup, which then runs with them.
void GameController::AfterStageSetup() {
    SetObjectMasses();
    cannon->SetPlaneBounds(_currentStage.LiveObjects, _currentStage.Tables);
    ServiceLocator::Get<PhysicsWarmup>().RunWarmup(_currentStage.LiveObjects);
    PositionBackGroundCollider();
}

void GameController::SetObjectMasses() {
    for (const auto& object : _currentStage.LiveObjects) object->SetObjectMass();
}

void GameController::PositionBackGroundCollider() {
    // A ball from the stage before can clear a stage while it is still being shown.
    if (_currentStage.LiveObjects.empty()) return;
    // `lowest` is the most negative float. `min` would be a tiny positive one and would win over
    // objects that all have a negative z.
    float farthest = std::numeric_limits<float>::lowest();
    for (const auto& object : _currentStage.LiveObjects)
        farthest = std::max(farthest, object->Object().Position().z);
    _tableEndLineZ = farthest + field::EndLineDistance;
    ground->SetPosition({0, field::GroundHeight, _tableEndLineZ});
}

void GameController::OnStep() {
    // The marks are cleared first because a body that has left its table is in no cluster, and
    // nothing below would reset it.
    for (const auto& object : _currentStage.LiveObjects) object->SetTouchingTable(nullptr);
    for (const auto& ball : _liveBalls) ball->SetTouchingTable(nullptr);
    for (const auto& table : _currentStage.Tables) {
        table->UpdateContactGraph();
        // A node may have no owner. An owner in the clusters of two tables ends up with the later
        // one.
        for (const auto& node : table->GetContactCluster())
            if (IContactNodeOwner* owner = node->MasterObject()) owner->SetTouchingTable(table.Get());
    }
}

std::vector<IContactNodeOwner*> GameController::GetOwnersTouchingTable(const Table* table) const {
    std::vector<IContactNodeOwner*> owners;
    // Without this check, null would match everything that touches no table. The answer is as
    // fresh as the last OnStep.
    if (!table) return owners;
    for (const auto& object : _currentStage.LiveObjects)
        if (object->TouchingTable() == table) owners.push_back(object.Get());
    for (const auto& ball : _liveBalls)
        if (ball->TouchingTable() == table) owners.push_back(ball.Get());
    return owners;
}

// The current stage counts what is still live, later ones their level data, as they aren't built
// yet. With 4 objects live in the first of three stages, and 10 and 12 to come, the result is 26.
int GameController::GetRemainingObjectCount() const {
    std::size_t count = _currentStage.LiveObjects.size();
    for (int later = _currentStageIndex + 1; later < GetStageCount(); ++later)
        count += _levelData.stages[later].objects.size();
    return static_cast<int>(count);
}

float GameController::GetRemainingObjectMass() const {
    float mass = 0;
    for (const auto& object : _currentStage.LiveObjects)
        mass += ObjectMassMaps::GetRemainingObjectMass(object->objectType, object->size.GetVolume());
    for (int later = _currentStageIndex + 1; later < GetStageCount(); ++later)
        for (const auto& record : _levelData.stages[later].objects)
            mass += ObjectMassMaps::GetRemainingObjectMass(record.type, record.size.GetVolume());
    return mass;
}

void GameController::DestroyObject(BaseObject& object) {
    // The handle leaves the list before the object is destroyed, so code that walks the live
    // objects doesn't meet it. Don't call this from a loop over that list, since erasing shifts
    // its elements.
    std::erase(_currentStage.LiveObjects, Handle(object));
    object.Object().Destroy();
}

void GameController::AddToLiveBalls(Ball& ball) { _liveBalls.push_back(ball); }

// Removing a ball that isn't listed does nothing.
void GameController::RemoveFromLiveBalls(Ball& ball) { std::erase(_liveBalls, Handle(ball)); }

}  // namespace zb
