#include "wall.h"

#include <fmt/core.h>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "foundation/values/values_json.h"
#include "gameplay/ball.h"
#include "gameplay/game_controller.h"
#include "gameplay/level_stage.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_reader.h"
#include "gameplay/world/base_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

/// The first level without a tutorial.
constexpr int Level = 2;
constexpr float TableTop = 2;
constexpr int Iterations = 50;
constexpr double SplashSeconds = 5;
constexpr int ObjectsPerStage = LevelReader::MaxObjectsPerStage;
/// The table of each stage past the first stands this far under the wall's own, hidden by it and touched by
/// nothing, so that the objects that it carries rest on the wall's table as the others do.
constexpr float HiddenTableDrop = 0.7f;

GameController& Game() { return ServiceLocator::Get<GameController>(); }

Json WallObjects(int objectCount) {
    const int columns = objectCount / Wall::ObjectsPerColumn;
    const auto width = static_cast<float>(columns);
    Json objects;
    for (int i = 0; i < objectCount; ++i) {
        const int x = i % columns, z = 1 - i / columns % 2, y = i / (2 * columns);
        const Vec3 place = Vec3(x, y, z) + Vec3((1 - width) / 2, 0.5f, -0.5f);
        objects.push_back({{"type", (x + y + z) % 2 ? ObjectType::CanCylinder : ObjectType::CanSquare},
                           {"size", FloatTriplet{1, 1, 1}},
                           {"pos", FloatTriplet{place.x, place.y, place.z}}});
    }
    return objects;
}

/// A level of one stage: the given objects, where they stand in the wall, on a table wide enough for the
/// whole wall, whose top is `drop` under the wall's foot.
std::string WallLevel(Json::const_iterator first, Json::const_iterator last, int objectCount,
                      float drop = 0) {
    const auto width = static_cast<float>(objectCount / Wall::ObjectsPerColumn);
    const Json table{{"pos", FloatTriplet{0, TableTop - drop, 0}},
                     {"scl", FloatTriplet{1, 1, 1}},
                     {"dim", FloatTriplet{width + 6, 16, 0}}};
    Json objects(first, last);
    for (Json& object : objects) object["pos"]["y"] = object["pos"]["y"].get<float>() + drop;
    const Json stage{{"objects", objects}, {"tables", Json::array({table})}, {"blockers", Json::array()}};
    return Json{{"levelIndex", Level}, {"moveCount", 10}, {"stages", Json::array({stage})}}.dump();
}

/// The objects past what the game reads in a stage come in parts that it reads, each built as the game builds
/// a stage, beside the one that it plays.
std::vector<LevelStage> BuildStages(Json::const_iterator first, Json::const_iterator last, int objectCount) {
    std::vector<LevelStage> stages;
    while (first != last) {
        const auto partEnd = first + std::min<std::ptrdiff_t>(last - first, ObjectsPerStage);
        const LevelData part =
            LevelReader::ReadLevel(WallLevel(first, partEnd, objectCount, HiddenTableDrop));
        stages.push_back(
            LevelStage::Build(part.stages.front(), static_cast<int>(stages.size()) + 1, *Game().stagesRoot));
        for (const auto& object : stages.back().LiveObjects) object->SetObjectMass();
        first = partEnd;
    }
    return stages;
}

}  // namespace

Wall::Wall() {
    LaunchGame();
    _simulation.RunSeconds(SplashSeconds);
}

template <class Visit>
void Wall::ForEachObject(Visit visit) const {
    for (const auto& object : Game().GetLiveObjects()) visit(*object);
    for (const LevelStage& stage : _extraStages)
        for (const auto& object : stage.LiveObjects)
            if (object) visit(*object);
}

bool Wall::Build(int objectCount) {
    const Json objects = WallObjects(objectCount);
    const auto readEnd = objects.begin() + std::min(objectCount, ObjectsPerStage);
    const Path folder =
        LevelCollectionHelper::GetExtractedCollectionPath(LevelCollectionHelper::GetCollectionToUse());
    Files::Replace(folder / fmt::format("Level{}.txt", Level),
                   WallLevel(objects.begin(), readEnd, objectCount));
    SaveData::SetLevel(Level);
    Scenes::Load("Gameplay");
    // The scene switches, and the controller builds the stage that it read.
    _simulation.RunFrames(1);
    if (Game().GetTables().empty()) return false;
    _extraStages = BuildStages(readEnd, objects.end(), objectCount);
    Run(2.5);

    _standing.clear();
    ForEachObject([&](BaseObject& object) {
        object.rb->SetSolverIterations(Iterations);
        object.rb->SetSolverVelocityIterations(Iterations);
        _standing[Handle(object).Key()] = object.rb->Position();
    });
    return std::ssize(_standing) == objectCount;
}

void Wall::Shoot() {
    _simulation.Tap(Camera::Main()->WorldToScreenPoint({0.2f, TableTop + 1.6f, -1}));
    const bool arrived = _simulation.RunUntil([] {
        const auto& balls = Game().GetLiveBalls();
        return !balls.empty() && balls.front()->rb->Position().z > -6;
    });
    if (!arrived) throw std::runtime_error("The cannon did not fire.");
}

int Wall::ObjectsLeft() const {
    int left = 0;
    ForEachObject([&](const BaseObject&) { ++left; });
    return left;
}

int Wall::ObjectsAwake() const {
    int awake = 0;
    ForEachObject([&](const BaseObject& object) { awake += !object.rb->IsSleeping(); });
    return awake;
}

int Wall::ObjectsMoved() const {
    constexpr float Distance = 0.5f;
    int still = 0;
    ForEachObject([&](BaseObject& object) {
        const auto standing = _standing.find(Handle(object).Key());
        still +=
            standing != _standing.end() && glm::distance(standing->second, object.rb->Position()) <= Distance;
    });
    return static_cast<int>(_standing.size()) - still;
}

void Wall::WakeUp() {
    ForEachObject([](BaseObject& object) { object.rb->WakeUp(); });
}

}  // namespace zb
