/*
 * Covers the way from a level file to a playable level: reading and checking the text, choosing
 * the collection and level number, and falling back when something is broken or absent. Tests
 * write files into downloaded collections and then ask the loader directly or restart the scene.
 * The level index shows which copy was used, 77 for a test's file and the level's own number for a
 * built-in one. The log and the level_start event show what was reported about it. Downloads stay
 * in place within a test, so later steps build on earlier files.
 */
#include <gmock/gmock.h>

#include "foundation/player_state/save_data.h"
#include "gameplay/level_fixture.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/levels/level_reader.h"
#include "platform/storage/json.h"
#include "platform/storage/resources.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;
using testing::ElementsAre;

using LevelLoading = LevelFixture;

TEST_F(LevelLoading, ReadsDefaultsAndKeepsAnObjectsOtherKeys) {
    // The disc carries two keys that the other objects lack. They must survive in extra, which
    // stays null for an object without such keys.
    Json disc = Piece(Disc);
    disc["diameter"] = 2.5;
    disc["note"] = "mine";
    Json document = Level({Stage({Piece(JamJarBlue), disc, Piece(JamJarBlue)}), Stage({Piece(Wormhole)})});
    // Gives nothing but initZ, so the width of 1 checked below is a default.
    document["stages"][0]["blockers"].push_back({{"initZ", -2}});

    const LevelData level = LevelReader::ReadLevel(document.dump());
    EXPECT_EQ(level.difficulty, LevelDifficulty::Normal);
    // Each type is listed once, in order of first appearance across both stages, although the blue
    // jar occurs twice.
    EXPECT_THAT(level.GetDistinctObjectTypes(), ElementsAre(JamJarBlue, Disc, Wormhole));
    const LevelStageData& stage = level.stages[0];
    EXPECT_EQ(stage.blockers[0].width, 1);
    // A missing rotation must become the identity, whose w is 1, not all zeros.
    EXPECT_EQ(stage.objects[0].rot.w, 1);
    EXPECT_FALSE(stage.objects[0].extra);
    EXPECT_EQ(*stage.objects[1].extra, (nlohmann::json{{"diameter", 2.5}, {"note", "mine"}}));
}

TEST_F(LevelLoading, ABrokenDownloadIsNamedAndGivesWayToTheBuiltInLevel) {
    // Makes a sound level with one value replaced. A JSON pointer creates what is not there, and
    // an index just past the end of an array adds an entry, as the cases for a second table and a
    // first blocker do.
    const auto with = [](const char* pointer, Json value) {
        Json level = Level({TwoCans()});
        level[Json::json_pointer(pointer)] = std::move(value);
        return level.dump();
    };
    // Each text is paired with a part of the message it must cause. Some values pass a simpler
    // check: 1e300 is finite as a double but not as a float, and 1e-44 is above zero yet far too
    // short for a travel time. A null list counts as missing.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"stages\": [", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
        {"[]", "not an object"},
        {with("/stages", Json::array()), "no stages"},
        {with("/stages/0/blockers", nullptr), "\"blockers\" is missing"},
        {with("/stages/0/objects", Json::array()), "no objects"},
        {with("/stages/0/objects/1/tableId", 4), "no table with the id 4"},
        {with("/stages/0/objects/0/type", 43), "type 43"},
        {with("/stages/0/objects/0/size/y", 9), "size (1, 9, 1)"},
        {with("/stages/0/objects/0/pos/x", 1e300), "not a finite number"},
        {with("/stages/0/tables/1", TableTop()), "two tables have the id 0"},
        {with("/stages/0/tables/0/dirH", 2), "\"dirH\" 2 is out of range"},
        {with("/difficulty", 3), "\"difficulty\" 3 is out of range"},
        {with("/moveCount", 0), "no moves"},
        {with("/stages/0/tables/0/dim/y", 1e9), "1000000000 is out of range"},
        {with("/stages/0/tables/0/pos/y", -50), "outside the field"},
        {with("/stages/0/objects/1/pos/z", -50), ", -50)"},
        {with("/stages/0/blockers/0/posHalfCycleDuration", 1e-44), "too short"},
    };
    for (const auto& [text, reason] : cases) {
        Download("Level3.txt", text);
        // Index 3 belongs to the built-in level; the broken download would have said 77 or
        // nothing.
        EXPECT_EQ(LevelLoader::GetLevel(3).levelIndex, 3) << reason;
        EXPECT_TRUE(log.Has(LogLevel::Error, reason)) << reason;
    }
    // One error per case in total, so no file was reported twice or passed over.
    EXPECT_EQ(log.Count(LogLevel::Error, "Level3.txt"), std::ssize(cases));
}

/// Objects of the widest kind, in rows on table 0 of a wide top.
Json Crowd(int count) {
    std::vector<Json> objects;
    for (int i = 0; i < count; ++i) {
        // Fifteen columns from -7 to 7 and ten rows from -4.5 to 4.5, so 150 jars fill the grid on
        // a top of 16 by 11. Jar 16 stands at x -6, z -3.5; jar 150 starts again at the first
        // place.
        objects.push_back(Piece(JamJarBlue, i % 15 - 7.0f, 0, i / 15 % 10 - 4.5f));
        objects.back().update({{"tableId", 0}, {"rot", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}}});
    }
    return Stage(std::move(objects), TableTop(16, 11));
}

/// What would take a frame far past its budget, or win or lose before a shot, is turned away whole.
TEST_F(LevelLoading, ALevelBeyondWhatAFrameCarriesIsRefusedAndTheBuiltInOnePlayed) {
    const auto with = [](const char* pointer, Json value) {
        Json level = Level({TwoCans()});
        level[Json::json_pointer(pointer)] = std::move(value);
        return level.dump();
    };
    Json blocker = {{"minPos", {{"x", -1}, {"y", 3}}}, {"maxPos", {{"x", 1}, {"y", 3}}}};
    Json sliding = TableTop();
    // The table starts at x 0, so the limit of 60 is also the x named in the message.
    sliding.update({{"movH", true}, {"movHMin", -2}, {"movHMax", 60}});
    Json lifting = TableTop();
    // An offset from the table's height of 2, so the lowest point is -3.
    lifting.update({{"movV", true}, {"movVMin", -5}});
    // Built as text: as a document it would take a few hundred megabytes.
    const std::string crowd = Crowd(495).dump();
    std::string huge = R"({"moveCount": 10, "stages": [)" + crowd;
    // Adds the other 499 stages, each behind a comma, for 247,500 objects in all.
    for (int stage = 1; stage < 500; ++stage) huge += "," + crowd;
    huge += "]}";
    // The list cases go one over each limit: 11 stages, 151 objects, 7 tables, 7 blockers. The
    // next test plays a level at exactly those limits.
    const std::pair<std::string, const char*> cases[] = {
        {huge, "more than 2097152"},
        {with("/stages", std::vector(11, TwoCans())), "more than 10 \"stages\""},
        {Level({Crowd(151)}).dump(), "more than 150 \"objects\""},
        {with("/stages/0/tables", std::vector(7, TableTop())), "more than 6 \"tables\""},
        {with("/stages/0/blockers", std::vector(7, blocker)), "more than 6 \"blockers\""},
        {with("/stages/0/tables/0/dim/x", -5), "table 0 has a top of -5 by 1.4"},
        {with("/stages/0/tables/0/dim/y", -1.4), "table 0 has a top of 5 by -1.4"},
        {with("/stages/0/tables/0/dim/x", 0), "table 0 has a top of 0 by 1.4"},
        {with("/stages/0/tables/0/dim/x", 90), "table 0 has a top of 90 by 1.4"},
        {with("/stages/0/tables/0/dim/z", -40), "table 0 has its top -40 away"},
        {with("/stages/0/tables/0/scl/x", -1), "table 0 has a \"scl\" of (-1, 1, 1)"},
        {with("/stages/0/tables/0/scl/y", 1e-30), "table 0 has a \"scl\" of (1, 1e-30, 1)"},
        {with("/stages/0/tables/0/scl/z", 50), "table 0 has a \"scl\" of (1, 1, 50)"},
        {with("/stages/0/tables/0/pos/x", 90), "table 0 starts outside the field, at (90, 2, 0)"},
        {with("/stages/0/tables/0", sliding), "table 0 slides outside the field, to x 60"},
        {with("/stages/0/tables/0", lifting), "table 0 lifts outside the field, to y -3"},
        {with("/stages/0/objects/0/pos/x", 30), "an object starts outside the field, at (30, 2.5, 0)"},
    };
    // Read straight from the resources and not through the loader, so the expected object count is
    // independent of the code under test.
    const Json builtIn = ParseJson(*Resources::LoadText("Levels/prod-14/Level3"));
    SaveData::SetLevel(3);
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        Download("Level3.txt", text);
        Restart();
        EXPECT_EQ(Game().GetLevelData().levelIndex, 3);
        EXPECT_EQ(ObjectCount(), std::ssize(builtIn["stages"][0]["objects"]));
        EXPECT_EQ(LevelLoader::GetLevel(3).levelIndex, 3);
        // The scene has read the level and GetLevel has asked for it again, yet the message may
        // appear once. This needs a reason that no other case shares.
        EXPECT_EQ(log.Count(LogLevel::Error, reason), 1) << "once, however often it is read";
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Level3.txt"), std::ssize(cases));
}

/// Each list full, tables at their narrowest and widest, written out with indents as a person would.
TEST_F(LevelLoading, ALevelAtEveryLimitIsPlayed) {
    Json blocker = {{"minPos", {{"x", -1}, {"y", 8}}}, {"maxPos", {{"x", 1}, {"y", 8}}}};
    Json stage = Crowd(150);
    // Five tables join the crowd's table 0 to make six. Odd ids are 0.5 wide and 30 deep, even ids
    // the other way round.
    for (int id = 1; id < 6; ++id) {
        Json table = TableTop(id % 2 ? 0.5f : 30, id % 2 ? 30 : 0.5f);
        table.update({{"id", id}, {"scl", {{"x", 0.25}, {"y", 4}, {"z", 1}}}});
        table["dim"]["z"] = 10;
        stage["tables"].push_back(table);
    }
    stage["blockers"] = std::vector(6, blocker);
    const std::string text = Level(std::vector(10, stage)).dump(4);
    // Even the fullest level written with indents must take less than half of the allowed size, so
    // the size limit cannot turn away a level that keeps the other limits.
    ASSERT_LT(text.size(), LevelReader::MaxTextBytes / 2);
    // Index 77 and no logged error together prove that the level itself was played and not a
    // built-in one.
    Start(ParseJson(text));
    EXPECT_EQ(Game().GetLevelData().levelIndex, 77);
    EXPECT_EQ(Game().GetStageCount(), 10);
    EXPECT_EQ(ObjectCount(), 150);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelLoading, ProgressPastTheEndGoesRoundTheLoopList) {
    const auto numbers = [] {
        std::vector<int> all;
        for (int progress = 50; progress <= 54; ++progress)
            all.push_back(LevelLoader::GetLevelNumber(progress));
        return all;
    };
    Download("metadata.json", R"({"version": 0, "levelCount": 50, "loopList": [31, 35, 40]})");
    // Level 50 is the last of the collection, so 51, 52 and 53 take the three entries of the list
    // and 54 begins it again.
    EXPECT_THAT(numbers(), ElementsAre(50, 31, 35, 40, 31));
    Download("metadata.json", R"({"levelCount": 50, "loopList": []})");
    // With nothing to loop over, progress past the end stays on the last level.
    EXPECT_THAT(numbers(), testing::Each(50));
    Download("metadata.json", R"({"levelCount": 50})");
    EXPECT_THAT(numbers(), testing::Each(50)) << "no list is an empty one";

    // Without looping the progress is the level number, whether or not such a level exists; the
    // loader then logs an error and still returns a level with stages.
    LevelLoader::LoopActive = false;
    EXPECT_EQ(LevelLoader::GetLevelNumber(5000), 5000);
    EXPECT_FALSE(LevelLoader::GetLevel(5000).stages.empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Level not found. Index: 5000, LevelNumber: 5000"));
}

TEST_F(LevelLoading, TheConfiguredCollectionIsUsedOnceItIsThere) {
    // Nothing has been downloaded for prod-13 yet, so the default collection is used and a warning
    // tells why.
    EXPECT_EQ(LevelCollectionHelper::GetConfiguredCollection(), "prod-13");
    EXPECT_EQ(LevelCollectionHelper::GetCollectionToUse(), "prod-14");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "'prod-13' not available locally"));

    Download("metadata.json", R"({"version": 4, "levelCount": 2, "loopList": [1]})", "prod-13");
    Download("Level1.txt", Level({TwoCans()}).dump(), "prod-13");
    // Progress 3 is past the two levels and loops to level 1, the downloaded one. Level 2 is
    // counted in the metadata but has no file.
    EXPECT_EQ(LevelLoader::GetLevel(3).levelIndex, 77);
    EXPECT_EQ(LevelLoader::GetLevel(2).levelIndex, 2) << "a missing level comes from the default collection";
}

TEST_F(LevelLoading, ACollectionWithoutALoopListIsPlayedAndReportedAsItself) {
    // Without a list, progress 5 stays on the only level. That is a valid collection, so no error
    // may be logged.
    Download("metadata.json", R"({"version": 4, "levelCount": 1})", "prod-13");
    Download("Level1.txt", Level({TwoCans()}).dump(), "prod-13");
    SaveData::SetLevel(5);
    Restart();
    EXPECT_EQ(Game().GetLevelData().levelIndex, 77) << "past the end, its last level";
    const Json start = Events("level_start").at(0);
    EXPECT_EQ(start["level_collection_name"], "prod-13");
    EXPECT_EQ(start["level_collection_version"], 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelLoading, ALevelThatStandsInIsReportedAsTheCopyThatItCameFrom) {
    Download("metadata.json", R"({"version": 4, "levelCount": 3})", "prod-13");
    Download("Level1.txt", Level({TwoCans()}).dump(), "prod-13");
    Download("Level2.txt", "{", "prod-13");
    // The downloaded prod-14 says version 9 while its built-in copy says 1, so the version in the
    // event tells the two copies apart.
    Download("metadata.json", R"({"version": 9, "levelCount": 100})");
    Download("Level3.txt", "{");
    Download("Level4.txt", Level({TwoCans()}).dump());
    const struct {
        const char* forced;
        int progress;
        const char* source;
    } cases[] = {
        {"", 1, "prod-13 4"},
        {"", 2, "prod-14 1"},  // There is no built-in copy of prod-13.
        {"prod-14", 3, "prod-14 1"},
        {"prod-14", 4, "prod-14 9"},
    };
    for (const auto& [forced, progress, source] : cases) {
        LevelCollectionHelper::SetForcedCollectionName(forced);
        SaveData::SetLevel(progress);
        Restart();
        // Events pile up over the cases, so the newest one belongs to this restart.
        const Json start = Events("level_start").back();
        EXPECT_EQ(fmt::format("{} {}", start["level_collection_name"].get<std::string>(),
                              start["level_collection_version"].get<int>()),
                  source)
            << "level " << progress;
    }
}

TEST_F(LevelLoading, ANameThatIsNoPlainFolderNeverReachesAPath) {
    // Parent folders, an absolute path and both kinds of slash could lead out of the collections
    // folder.
    for (const std::string name : {"..", ".", "../..", "/tmp", "a/b", "a\\b"}) {
        LevelCollectionHelper::SetForcedCollectionName(name);
        EXPECT_EQ(LevelCollectionHelper::GetConfiguredCollection(), "prod-14");
        EXPECT_TRUE(log.Has(LogLevel::Warning, "'" + name + "'"));
        // Building a path refuses the name by itself too, so a caller that skips the configured
        // collection is stopped as well.
        EXPECT_THROW(LevelCollectionHelper::GetExtractedCollectionPath(name), std::invalid_argument);
    }
}

TEST_F(LevelLoading, AForcedCollectionThatIsNowhereStillGivesALevel) {
    LevelCollectionHelper::SetForcedCollectionName("nowhere");
    SaveData::SetLevel(3);
    Restart();
    // A forced name is kept even when the collection has no files, unlike the configured one,
    // which gives way to the default. The level is then the built-in one, as its index 3 shows.
    EXPECT_EQ(LevelCollectionHelper::GetCollectionToUse(), "nowhere");
    EXPECT_EQ(Game().GetLevelData().levelIndex, 3);
    EXPECT_GT(ObjectCount(), 0);
}

}  // namespace
}  // namespace zb
