/*
 * Builds level files as JSON and puts the real game on them for the gameplay tests. The
 * constructor launches the game and marks the tutorials as done; Start then writes a level into
 * the downloaded collection, sets the player's progress to it and loads the scene. Tests go on
 * from there by tapping world points and reading back the game state or the stored analytics
 * events. Files, saved progress and the scene are shared by these steps, so their order matters.
 */
#include "gameplay/level_fixture.h"

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "gameplay/levels/level_collection_helper.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace zb {
namespace level_json {
namespace {

Json Vector(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

}  // namespace

// The file stores the centre, so half the height is added to the foot: a height of 1 at y 0 gives
// 0.5, which is 2.5 in the world on a top at 2. Rotation and tableId are left to the reader's
// defaults.
Json Piece(ObjectType type, float x, float y, float z, float height) {
    return {{"type", type}, {"size", Vector(1, height, 1)}, {"pos", Vector(x, y + height / 2, z)}};
}

Json TableTop(float width, float depth) {
    return {{"pos", Vector(0, 2, 0)}, {"scl", Vector(1, 1, 1)}, {"dim", Vector(width, depth, 0)}};
}

Json Stage(std::vector<Json> objects, Json table) {
    return {{"objects", objects}, {"tables", Json::array({table})}, {"blockers", Json::array()}};
}

Json Level(std::vector<Json> stages, int moveCount) {
    // The index 77 marks a level as the test's own: a built-in level carries its own number, so
    // tests can tell which one was loaded.
    return {{"levelIndex", 77}, {"moveCount", moveCount}, {"stages", stages}};
}

// Each can is 1 wide, so at -2 and 2 they reach exactly to the ends of a top 5 wide.
Json TwoCans() { return Stage({Piece(ObjectType::CanCylinder, -2), Piece(ObjectType::CanCylinder, 2)}); }

}  // namespace level_json

LevelFixture::LevelFixture() {
    LaunchGame("");
    using enum GenericItemTutorialType;
    // The values are matched by position, so they must follow the order of the fields.
    SaveData::SetTutorialProgress({true,
                                   true,
                                   true,
                                   {Stone, BoxSquare, BoxCylinder, Jar, Ice, Tnt},
                                   true,
                                   true,
                                   true,
                                   true,
                                   true,
                                   true});
}

void LevelFixture::Download(const std::string& file, const std::string& text, const std::string& collection) {
    Files::Replace(LevelCollectionHelper::GetExtractedCollectionPath(collection) / file, text);
}

void LevelFixture::Start(const level_json::Json& level, int progress) {
    Download(fmt::format("Level{}.txt", progress), level.dump());
    // Progress must be saved before the scene loads, because loading is what picks the level. The
    // file number equals the progress only while that is within the collection's level count.
    SaveData::SetLevel(progress);
    Restart();
}

void LevelFixture::Restart() {
    Scenes::Load("Gameplay");
    sim.RunFrames();
}

void LevelFixture::AwaitUnlock() {
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_TRUE(sim.RunUntil([] { return !Game().IsGameplayLocked(); }));
}

void LevelFixture::TapAt(const Vec3& worldPoint) { sim.Tap(Camera::Main()->WorldToScreenPoint(worldPoint)); }

std::vector<level_json::Json> LevelFixture::Events(std::string_view name) {
    using level_json::Json;
    // The analytics service is never started here, so every event waits in the offline file.
    const auto stored = Files::ReadText(Folders::PersistentData() / "analytics_store.json");
    std::vector<Json> events;
    // No file counts as no events. The data of an event is itself JSON kept in a string, hence the
    // second parse; the ordered type keeps its parameters in the order they were written.
    for (const Json& event : Json::parse(stored.value_or("[]")))
        if (event["key"] == name) events.push_back(Json::parse(event["data"].get<std::string>()));
    return events;
}

}  // namespace zb
