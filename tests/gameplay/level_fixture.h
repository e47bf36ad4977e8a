#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/game_controller.h"
#include "gameplay/world/object_type.h"
#include "support/engine_test.h"

namespace zb {

/// Level files, written small.
namespace level_json {

using Json = nlohmann::ordered_json;

/// An upright object on table 0, whose foot is at that place.
Json Piece(ObjectType type, float x = 0, float y = 0, float z = 0, float height = 1);
/// With its top at (0, 2, 0).
Json TableTop(float width = 5, float depth = 1.4f);
Json Stage(std::vector<Json> objects, Json table = TableTop());
Json Level(std::vector<Json> stages, int moveCount = 10);
/// Two cans, too far apart for one shot.
Json TwoCans();

}  // namespace level_json

/// The real gameplay scene, on a level of the test's own, for a player who has seen every tutorial.
class LevelFixture : public EngineTest {
protected:
    LevelFixture();

    /// Writes a file of a downloaded collection.
    static void Download(const std::string& file, const std::string& text,
                         const std::string& collection = "prod-14");
    /// Loads the scene anew and runs its first frame.
    void Start(const level_json::Json& level, int progress = 2);
    void Restart();
    /// Until the level takes shots.
    void AwaitUnlock();
    void TapAt(const Vec3& worldPoint);
    /// Shoots far above the table.
    void Miss() { TapAt({4, 9, 0}); }

    static GameController& Game() { return ServiceLocator::Get<GameController>(); }
    static int ObjectCount() { return static_cast<int>(Game().GetLiveObjects().size()); }
    /// The parameters of every event of that name so far.
    static std::vector<level_json::Json> Events(std::string_view name);
};

}  // namespace zb
