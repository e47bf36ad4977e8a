/*
 * Collects what is known of an attempt at its start and sends it with each later event, so that
 * the events can be joined by the try id. LevelStart has to run first, as it sets the id, the
 * start time and the level's data and clears the counts that the offers raise. The saved try count
 * grows with each start and goes back to 0 on a win.
 */
#include "gameplay/gameplay_analytics_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/saturate.h"
#include "gameplay/levels/level_data.h"
#include "platform/core/frame_time.h"
#include "platform/core/uuid.h"
#include "services/analytics/analytics_manager.h"

namespace zb {
namespace {

// Flags true, false, true give 1,0,1, and no flags give an empty text. The comma depends on text
// being there already, so none leads or trails.
std::string JoinFlags(const std::vector<bool>& flags) {
    std::string text;
    for (const bool flag : flags) {
        if (!text.empty()) text += ',';
        text += flag ? '1' : '0';
    }
    return text;
}

}  // namespace

void GameplayAnalyticsHelper::LevelStart(int levelIndex, const LevelData& levelData,
                                         const std::vector<bool>& prelevelBoostersUsed,
                                         int remainingObjectCount, float remainingMass,
                                         std::string collectionName, int collectionVersion) {
    _tryId = Uuid::New().Hyphenated();
    _levelStartTime = Time::RealSinceStart();
    _levelIndex = levelIndex;
    _realLevelIndex = levelData.levelIndex;
    _stageCount = levelData.GetStageCount();
    _collectionName = std::move(collectionName);
    _collectionVersion = collectionVersion;
    _prelevelBoostersUsed = JoinFlags(prelevelBoostersUsed);
    _egoShowCount = _egoBoughtCount = _extraMovesBought = 0;
    // Counting at the start makes a win at the first attempt after a reset report a try_count of
    // 1; two failed attempts and a win report 3.
    IncrementTryCount();

    Send(AnalyticsEvents::LevelStart,
         {{"remaining_obj_count", remainingObjectCount}, {"remaining_moves", levelData.moveCount}}, 0,
         remainingMass);
}

void GameplayAnalyticsHelper::LevelWin(int remainingMoveCount, int stageIndex) {
    Send(AnalyticsEvents::LevelComplete,
         {{"duration_sec", Duration()},
          {"try_count", SaveData::TryCount()},
          {"remaining_moves", remainingMoveCount},
          {"ego_count", _egoBoughtCount},
          {"extra_moves_bought", _extraMovesBought}},
         stageIndex, std::nullopt);
    // The reset has to follow the event, which reads the saved count.
    ResetTryCount();
}

void GameplayAnalyticsHelper::LevelEgoShow(int remainingObjectCount, float remainingMass, int stageIndex) {
    // Raised before sending, so the first offer has ego_index 1.
    ++_egoShowCount;
    Send(AnalyticsEvents::LevelEgoShow,
         {{"duration_sec", Duration()},
          {"remaining_obj_count", remainingObjectCount},
          {"ego_index", _egoShowCount}},
         stageIndex, remainingMass);
}

void GameplayAnalyticsHelper::LevelFail(int remainingObjectCount, float remainingMass, int remainingMoveCount,
                                        FailReason reason, int stageIndex) {
    Send(AnalyticsEvents::LevelFail,
         {{"duration_sec", Duration()},
          {"fail_reason", GetFailReasonString(reason)},
          {"remaining_obj_count", remainingObjectCount},
          {"remaining_moves", remainingMoveCount},
          {"ego_count", _egoBoughtCount},
          {"extra_moves_bought", _extraMovesBought}},
         stageIndex, remainingMass);
}

void GameplayAnalyticsHelper::Send(std::string_view event, const AnalyticsParameters& details, int stageIndex,
                                   std::optional<float> remainingMass) const {
    AnalyticsParameters parameters{
        {"level_index", _levelIndex}, {"real_level_index", _realLevelIndex}, {"try_id", _tryId}};
    for (const auto& detail : details) parameters.Set(detail);
    // The current stage counts as remaining: at index 1 of 3 this is 2. A win passes an index
    // equal to the count, which gives 0.
    parameters.Set({"remaining_stage_count", _stageCount - stageIndex});
    parameters.Set({"level_collection_name", _collectionName});
    parameters.Set({"level_collection_version", _collectionVersion});
    parameters.Set({"prelevel_boosters_used", _prelevelBoostersUsed});
    // The test is for a value, not for zero, so a mass of 0 is still sent; a win leaves the
    // parameter out.
    if (remainingMass) parameters.Set({"remaining_mass", *remainingMass});
    AnalyticsManager::LogEvent(event, std::move(parameters));
}

void GameplayAnalyticsHelper::OnEgoBought(int moves) {
    ++_egoBoughtCount;
    _extraMovesBought += moves;
}

void GameplayAnalyticsHelper::IncrementTryCount() {
    SaveData::SetTryCount(SaturatingAdd(SaveData::TryCount(), 1));
}

void GameplayAnalyticsHelper::ResetTryCount() { SaveData::SetTryCount(0); }

std::string GameplayAnalyticsHelper::GetFailReasonString(FailReason reason) {
    switch (reason) {
        case FailReason::OutOfMoves: return "out_of_moves";
        case FailReason::Quit: return "quit";
    }
    return {};
}

float GameplayAnalyticsHelper::Duration() const {
    // The subtraction is done in double and the difference alone is narrowed, so a long session
    // doesn't coarsen the duration.
    return static_cast<float>(Time::RealSinceStart() - _levelStartTime);
}

}  // namespace zb
