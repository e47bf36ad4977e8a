#include "wall.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "foundation/values/values_json.h"
#include "gameplay/ball.h"
#include "gameplay/game_controller.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/world/base_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

namespace zb {
namespace {

using Json = nlohmann::json;

/// The first level without a tutorial.
constexpr int Level = 2;
constexpr float TableTop = 2;
constexpr int Iterations = 50;
constexpr double SplashSeconds = 5;

GameController& Game() { return ServiceLocator::Get<GameController>(); }

Json WallLevel(int objectCount) {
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
    const Json table{{"pos", FloatTriplet{0, TableTop, 0}},
                     {"scl", FloatTriplet{1, 1, 1}},
                     {"dim", FloatTriplet{width + 6, 16, 0}}};
    const Json stage{{"objects", objects}, {"tables", Json::array({table})}, {"blockers", Json::array()}};
    return {{"levelIndex", Level}, {"moveCount", 10}, {"stages", Json::array({stage})}};
}

}  // namespace

Wall::Wall() {
    LaunchGame();
    _simulation.RunSeconds(SplashSeconds);
}

bool Wall::Build(int objectCount) {
    const Path folder =
        LevelCollectionHelper::GetExtractedCollectionPath(LevelCollectionHelper::GetCollectionToUse());
    Files::Replace(folder / fmt::format("Level{}.txt", Level), WallLevel(objectCount).dump());
    SaveData::SetLevel(Level);
    Scenes::Load("Gameplay");
    Run(2.5);
    _standing.clear();
    for (const auto& object : Game().GetLiveObjects()) {
        object->rb->SetSolverIterations(Iterations);
        object->rb->SetSolverVelocityIterations(Iterations);
        _standing[object.Key()] = object->rb->Position();
    }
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

int Wall::ObjectsLeft() const { return static_cast<int>(Game().GetLiveObjects().size()); }

int Wall::ObjectsAwake() const {
    return static_cast<int>(std::ranges::count_if(
        Game().GetLiveObjects(), [](const auto& object) { return !object->rb->IsSleeping(); }));
}

int Wall::ObjectsMoved() const {
    constexpr float Distance = 0.5f;
    int still = 0;
    for (const auto& object : Game().GetLiveObjects()) {
        const auto standing = _standing.find(object.Key());
        still += standing != _standing.end() &&
                 glm::distance(standing->second, object->rb->Position()) <= Distance;
    }
    return static_cast<int>(_standing.size()) - still;
}

void Wall::WakeUp() {
    for (const auto& object : Game().GetLiveObjects()) object->rb->WakeUp();
}

}  // namespace zb
