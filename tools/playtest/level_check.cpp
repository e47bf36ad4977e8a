#include "playtest/level_check.h"

#include "foundation/player_state/save_data.h"
#include "foundation/values/custom_type_extensions.h"
#include "gameplay/cannon.h"
#include "gameplay/game_controller.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/table.h"
#include "platform/core/log.h"
#include "platform/input/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "playtest/bot.h"
#include "playtest/eye.h"

namespace zb::playtest {
namespace {

constexpr double StandingSeconds = 10;
constexpr float MaxShift = 0.1f;
constexpr float MaxShiftOnTurningTable = 0.3f;
/// The steps in which a turning table's load is looked at all the way round.
constexpr float TurnStepDegrees = 5;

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

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// Every pose that the table can take, as far as the extent of its load goes: both ends of its slide and its
/// lift, all the way round if it turns.
std::vector<Pose> PosesOf(const Table& table, const LevelTableData& data) {
    const Vec3 now = table.rb->Position();
    const Vec3 start =
        table.Object().Parent() ? table.Object().Parent()->TransformPoint(ToVector3(data.pos)) : now;
    std::vector<float> xs{now.x}, ys{now.y};
    if (table.movesHorizontal) xs = {table.moveHorizontalMin, table.moveHorizontalMax};
    if (table.movesVertical) ys = {start.y + table.moveVerticalMin, start.y + table.moveVerticalMax};
    std::vector<Quat> rotations{table.rb->Rotation()};
    for (float angle = TurnStepDegrees; table.doesRotate && angle < 360; angle += TurnStepDegrees)
        rotations.push_back(AngleAxis(angle, axis::Up) * table.rb->Rotation());

    std::vector<Pose> poses;
    for (const float x : xs)
        for (const float y : ys)
            for (const Quat& rotation : rotations) poses.push_back({{x, y, now.z}, rotation});
    return poses;
}

/// The record that the stage built this table from: the stage keeps its tables in the order of their records.
const LevelTableData& RecordOf(const GameController& level, int stage, const Table& table) {
    const auto& tables = level.GetTables();
    const auto found =
        std::ranges::find_if(tables, [&](const Handle<Table>& t) { return t.Get() == &table; });
    if (found == tables.end()) throw std::logic_error("an object stands on a table of no stage");
    return level.GetLevelData().stages[stage].tables.at(found - tables.begin());
}

/// Whether the object can be seen whole wherever its table takes it.
bool StaysInView(const GameController& level, int stage, const BaseObject& object) {
    const Table& table = *object.Object().FindInParents<Table>();
    const Camera& camera = *level.cannon->mainCamera;
    const Rect frame{Vec2(0), Screen::Size};
    const Quat unturn = glm::inverse(table.rb->Rotation());
    for (const Pose& pose : PosesOf(table, RecordOf(level, stage, table))) {
        for (const Vec3& corner : CornersOf(object.GetCollider()->WorldBounds())) {
            const Vec3 moved = pose.position + pose.rotation * (unturn * (corner - table.rb->Position()));
            if (frame.Contains(camera.WorldToScreenPoint(moved))) continue;
            Log::Error(
                "An object of type {} in stage {} leaves the screen at ({:.2f}, {:.2f}, {:.2f}) when "
                "its table is at ({:.2f}, {:.2f}).",
                static_cast<int>(object.objectType), stage + 1, moved.x, moved.y, moved.z, pose.position.x,
                pose.position.y);
            return false;
        }
    }
    return true;
}

bool StageStaysInView(const GameController& level, int stage) {
    bool inView = true;
    for (const auto& object : level.GetLiveObjects()) inView &= StaysInView(level, stage, *object);
    return inView;
}

struct StandingReport {
    bool stands = true;
    bool inView = true;
};

/// Every stage is looked at, even after one has given way: each stage is judged where the level places it.
StandingReport LevelStands(Simulation& simulation, GameController& level) {
    StandingReport report;
    for (int stage = 0; stage < level.GetStageCount(); ++stage) {
        if (stage > 0) SkipToNextStage(simulation, level);
        if (level.GetStageIndex() != stage || level.GetTables().empty())
            throw std::runtime_error(fmt::format("stage {} was never brought in", stage + 1));
        report.inView &= StageStaysInView(level, stage);
        report.stands &= StageStands(simulation, level, stage);
    }
    return report;
}

}  // namespace

LevelReport CheckLevel(Simulation& simulation, int level, const CheckOptions& options) {
    // The game itself would quietly play another level in its place.
    if (!LevelCollectionHelper::GetLevelJson(level))
        throw std::runtime_error("its file is missing or broken");

    LevelReport report{.level = level};
    // Each attempt meets the level's tutorials as a player does who comes to it for the first time.
    const TutorialProgressData firstVisit = SaveData::TutorialProgress();
    const auto [stands, inView] = LevelStands(simulation, StartLevel(simulation, level));
    report.stands = stands;
    report.inView = inView;
    while ((options.playAll || !report.won) && std::ssize(report.attempts) < options.maxAttempts) {
        SaveData::SetTutorialProgress(firstVisit);
        const GameController& game = StartLevel(simulation, level);
        const bool won = PlayLevel(simulation, options.aim);
        report.won |= won;
        report.moveCount = game.GetLevelData().moveCount;
        report.movesUsed = report.moveCount - game.GetRemainingMoves();
        report.attempts.push_back({won, report.movesUsed});
    }
    return report;
}

}  // namespace zb::playtest
