/*
 * Runs the playtest program's level check as a separate process on collections written to a
 * temporary folder, and reads its output, its errors and its exit code. Levels are built as JSON,
 * sometimes altered key by key, and numbered by their place in the list given to WriteCollection.
 * The first test compares the whole output, one JSON line per level, so the order of that list and
 * of the expected lines must match. The second plays the same stage on two move budgets and counts
 * the wins.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "gameplay/level_fixture.h"
#include "support/process.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;

// Files are numbered from 1, so levels[0] becomes Level1.txt. The loop list stays empty and
// levelCount equals the number of files.
Path WriteCollection(const TemporaryFolders& folders, const std::vector<Json>& levels) {
    const Path collection = folders.Root() / "mine";
    Files::Replace(collection / "metadata.json",
                   fmt::format(R"({{"levelCount": {}, "loopList": []}})", levels.size()));
    for (std::size_t i = 0; i < levels.size(); ++i)
        Files::Replace(collection / fmt::format("Level{}.txt", i + 1), levels[i].dump());
    return collection;
}

TEST(LevelCheck, TellsSoundLevelsFromThoseThatFallLeaveTheScreenCannotBeWonOrCannotBeRead) {
    Json guarded = Stage({Piece(CanCylinder)});
    // The table slides only from -1 to 1, which keeps the can in view; slidesOut differs in going
    // on to 5.
    guarded["tables"][0].update({{"movH", true}, {"movHMin", -1}, {"movHMax", 1}, {"movSpdH", 2}});
    // The blocker travels at y 2.5, the height of the can's middle: the table top at 2 plus half
    // of the can's height of 1. The level must still be won in its single move.
    guarded["blockers"].push_back({{"width", 0.6},
                                   {"initZ", -2.5},
                                   {"minPos", {{"x", 0}, {"y", 2.5}}},
                                   {"maxPos", {{"x", 4}, {"y", 2.5}}},
                                   {"posHalfCycleDuration", 4}});
    // Each stands, and goes out of the picture at one end of its travel or part of the way round.
    Json slidesOut = Stage({Piece(CanCylinder)});
    slidesOut["tables"][0].update({{"movH", true}, {"movHMin", -1}, {"movHMax", 5}, {"movSpdH", 2}});
    Json liftsOut = Stage({Piece(CanCylinder)});
    // The limits are offsets from where the table starts, so this top rises to 2 + 12 = 14.
    liftsOut["tables"][0].update({{"movV", true}, {"movVMin", 0}, {"movVMax", 12}, {"movSpdV", 2}});
    // The can stands 5 from the middle of a top that is 11 deep, so it is still half a unit inside
    // the edge while the turning table carries it round.
    Json turnsOut = Stage({Piece(CanCylinder, 0, 0, 5)}, TableTop(2, 11));
    turnsOut["tables"][0].update({{"doRot", true}, {"rotSpd", 10}});
    // Each table is followed by its own record: the lift starts higher than table 0 and takes its can out.
    Json secondLiftsOut = Stage({Piece(CanCylinder)}, TableTop(2));
    secondLiftsOut["tables"][0]["pos"]["x"] = -2.5;
    secondLiftsOut["tables"].push_back(TableTop(2));
    // This top also ends at 14, from 8 + 6, while table 0 stays at 2. The tops are 2 wide and
    // centred on -2.5 and 2.5, so they do not overlap.
    secondLiftsOut["tables"][1].update({{"id", 1}, {"movV", true}, {"movVMax", 6}, {"movSpdV", 2}});
    secondLiftsOut["tables"][1]["pos"].update({{"x", 2.5}, {"y", 8}});
    secondLiftsOut["objects"].push_back(Piece(CanCylinder));
    secondLiftsOut["objects"][1]["tableId"] = 1;
    // The first stage clears itself, and the second is still looked at, from its own start.
    const Json fallsOff = Stage({Piece(CanCylinder, 3)}, TableTop(2));
    // A stage needs no table 0.
    Json noTableZero = Stage({Piece(CanCylinder)});
    // The object's tableId has to change along with the table's id, or it would name a table that
    // does not exist.
    noTableZero["tables"][0]["id"] = 3;
    noTableZero["objects"][0]["tableId"] = 3;
    const TemporaryFolders folders;
    // Level 2 has a second stage whose square starts 0.5 above the top, so it drops at the start.
    // Level 3 has two cans and a single move, and level 4 has no stages at all.
    const Path collection = WriteCollection(
        folders, {Level({guarded}, 1), Level({TwoCans(), Stage({Piece(CanSquare, 0, 0.5f)})}),
                  Level({TwoCans()}, 1), Level({}), Level({slidesOut}, 1), Level({liftsOut}, 1),
                  Level({turnsOut}, 1), Level({secondLiftsOut}, 2), Level({noTableZero}, 1)});

    const ProcessResult result =
        Process({"playtest", "levels", "--collection", collection, "--tier", "Low", "--attempts", "1"})
            .Wait();
    const std::string wonInView = R"("inView":true,"wins":1,"attempts":[{"won":true,"movesUsed":1}]})";
    const std::string wonOutOfView = R"("inView":false,"wins":1,"attempts":[{"won":true,"movesUsed":1}]})";
    const std::string standsWonIn1 = R"("stands":true,"won":true,"movesUsed":1,"moveCount":1,)";
    // Standing, winning and staying in view are judged apart: level 2 does not stand yet is won,
    // with two moves for the cans and one for the square, and level 3 stands yet is lost. Level 4
    // cannot be read, so it gets zeros and an empty list of attempts.
    EXPECT_EQ(result.output, R"({"level":1,)" + standsWonIn1 + wonInView + R"(
{"level":2,"stands":false,"won":true,"movesUsed":3,"moveCount":10,"inView":true,"wins":1,"attempts":[{"won":true,"movesUsed":3}]}
{"level":3,"stands":true,"won":false,"movesUsed":1,"moveCount":1,"inView":true,"wins":0,"attempts":[{"won":false,"movesUsed":1}]}
{"level":4,"stands":false,"won":false,"movesUsed":0,"moveCount":0,"inView":false,"wins":0,"attempts":[]}
{"level":5,)" + standsWonIn1 + wonOutOfView +
                                 R"(
{"level":6,)" + standsWonIn1 + wonOutOfView +
                                 R"(
{"level":7,)" + standsWonIn1 + wonOutOfView +
                                 R"(
{"level":8,"stands":true,"won":true,"movesUsed":2,"moveCount":2,"inView":false,"wins":1,"attempts":[{"won":true,"movesUsed":2}]}
{"level":9,)" + standsWonIn1 + wonInView +
                                 "\n");
    EXPECT_THAT(result.errors,
                testing::HasSubstr("Level 5: An object of type 1 in stage 1 leaves the screen"));
    EXPECT_THAT(result.errors,
                testing::HasSubstr("Level 8: An object of type 1 in stage 1 leaves the screen"));
    // One run covers all nine levels, and the faults among them make the exit code 1; a lost
    // attempt alone does not, as the next test shows.
    EXPECT_EQ(result.exitCode, 1);
}

TEST(LevelCheck, APersonPlaysEveryAttemptAndCountsTheWins) {
    const TemporaryFolders folders;
    // Two cans need two shots, so the first level can just be won and the second, with one move,
    // cannot.
    const Path collection = WriteCollection(folders, {Level({TwoCans()}, 2), Level({TwoCans()}, 1)});
    const ProcessResult result = Process({"playtest", "levels", "--collection", collection, "--bot", "person",
                                          "--attempts", "3", "--jobs", "1"})
                                     .Wait();
    std::istringstream lines(result.output);
    std::vector<Json> reports;
    for (std::string line; std::getline(lines, line);) reports.push_back(Json::parse(line));
    // Stops the test here when a line is missing, since both reports are indexed below.
    ASSERT_EQ(reports.size(), 2u) << result.output << result.errors;
    const Json &easy = reports[0], &impossible = reports[1];
    EXPECT_EQ(easy["wins"], 3);
    EXPECT_EQ(easy["attempts"], Json::parse(R"([{"won":true,"movesUsed":2},{"won":true,"movesUsed":2},
                                               {"won":true,"movesUsed":2}])"));
    EXPECT_EQ(impossible["wins"], 0);
    // A loss does not end the series: all three attempts are still played and listed.
    EXPECT_EQ(impossible["attempts"].size(), 3u);
    EXPECT_EQ(result.exitCode, 0) << "Losing is no fault of the level.";
}

}  // namespace
}  // namespace zb
