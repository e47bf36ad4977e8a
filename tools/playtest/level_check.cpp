#include "playtest/level_check.h"

#include "foundation/player_state/save_data.h"
#include "gameplay/game_controller.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/table.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "playtest/bot.h"

namespace zb::playtest {
namespace {

constexpr double StandingSeconds = 10;
constexpr float MaxShift = 0.1f;
constexpr float MaxShiftOnTurningTable = 0.3f;

GameController& StartLevel(Simulation& simulation, int level) {
    SaveData::SetLevel(level);
    Scenes::Load("Gameplay");
    simulation.RunFrames();
    return AwaitLevel(simulation);
}

bool HasShifted(const BaseObject& object) {
    const Table& table = *object.Object().FindInParents<Table>();
    const FloatTriplet& pos = object.GetObjectData().pos;
    const Vec3 onTable = Vec3(pos.x, pos.y, pos.z) * table.Object().WorldScale();
    const Vec3 home = table.rb->Position() + table.rb->Rotation() * onTable;
    return glm::distance(object.rb->Position(), home) >
           (table.doesRotate ? MaxShiftOnTurningTable : MaxShift);
}

bool StageStands(Simulation& simulation, const GameController& level, int stage) {
    const std::size_t count = level.GetLevelData().stages[stage].objects.size();
    const auto hasGivenWay = [&] {
        return level.GetLiveObjects().size() != count ||
               std::ranges::any_of(level.GetLiveObjects(), [](const auto& o) { return HasShifted(*o); });
    };
    return !simulation.RunUntil(hasGivenWay, StandingSeconds);
}

void SkipToNextStage(Simulation& simulation, GameController& level) {
    const Handle<Table> oldTable = level.GetTables().front();
    level.CompleteStage();
    simulation.RunUntil([&] {
        const auto isFrozen = [](const auto& object) { return object->rb->IsKinematic(); };
        return level.GetTables().front() != oldTable &&
               std::ranges::none_of(level.GetLiveObjects(), isFrozen);
    });
}

bool LevelStands(Simulation& simulation, GameController& level) {
    for (int stage = 0; stage < level.GetStageCount(); ++stage) {
        if (stage > 0) SkipToNextStage(simulation, level);
        if (!StageStands(simulation, level, stage)) return false;
    }
    return true;
}

}  // namespace

LevelReport CheckLevel(Simulation& simulation, int level, int maxAttempts) {
    // The game itself would quietly play another level in its place.
    if (!LevelCollectionHelper::GetLevelJson(level))
        throw std::runtime_error("its file is missing or broken");

    LevelReport report{.level = level};
    report.stands = LevelStands(simulation, StartLevel(simulation, level));
    while (!report.won && report.attempts < maxAttempts) {
        ++report.attempts;
        const GameController& game = StartLevel(simulation, level);
        report.won = PlayLevel(simulation);
        report.moveCount = game.GetLevelData().moveCount;
        report.movesUsed = report.moveCount - game.GetRemainingMoves();
    }
    return report;
}

}  // namespace zb::playtest
