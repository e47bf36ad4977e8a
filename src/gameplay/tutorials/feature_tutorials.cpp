/*
 * Decides whether a level calls for one of the fixed cards and plays it. The manager asks
 * ShouldPlay first, which joins the saved flag with the subclass's HasFeature test; Play then sets
 * the flag and hands over to the card base.
 */
#include "gameplay/tutorials/feature_tutorials.h"

#include "gameplay/levels/level_data.h"
#include "platform/scene/scene_object.h"

namespace zb {
namespace {

// The member pointer picks which motion flag to test, so one search through the tables of the
// stages serves the three table cards.
bool AnyTable(const LevelData& level, bool LevelTableData::*motion) {
    return std::ranges::any_of(level.stages, [motion](const LevelStageData& stage) {
        return std::ranges::any_of(stage.tables, motion);
    });
}

}  // namespace

void FeatureTutorial::Play(TutorialManager& manager, StepCallback) {
    // Saved before the card appears, so quitting while it is open does not bring it back.
    MarkSeen(_seenFlag);
    ShowCard(manager);
}

bool FeatureTutorial::ShouldPlay(const LevelData& levelData) {
    return !IsSeen(_seenFlag) && HasFeature(levelData);
}

bool TutorialBlocker::HasFeature(const LevelData& levelData) const {
    return std::ranges::any_of(levelData.stages,
                               [](const LevelStageData& stage) { return !stage.blockers.empty(); });
}

bool TutorialHorizontalTable::HasFeature(const LevelData& levelData) const {
    return AnyTable(levelData, &LevelTableData::movH);
}

bool TutorialVerticalTable::HasFeature(const LevelData& levelData) const {
    return AnyTable(levelData, &LevelTableData::movV);
}

bool TutorialRotatingTable::HasFeature(const LevelData& levelData) const {
    return AnyTable(levelData, &LevelTableData::doRot);
}

bool TutorialWormhole::HasFeature(const LevelData& levelData) const {
    // Looks through the level's distinct object types rather than its stages or tables.
    return std::ranges::count(levelData.GetDistinctObjectTypes(), ObjectType::Wormhole) > 0;
}

SceneObject& TutorialWormhole::Icon() const { return *itemIconTransform; }

}  // namespace zb
