#include "gameplay/level_fixture.h"
#include "support/process.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;

TEST(LevelCheck, TellsSoundLevelsFromThoseThatFallCannotBeWonOrCannotBeRead) {
    Json guarded = Stage({Piece(CanCylinder)});
    guarded["tables"][0].update({{"movH", true}, {"movHMin", -1}, {"movHMax", 1}, {"movSpdH", 2}});
    guarded["blockers"].push_back({{"width", 0.6},
                                   {"initZ", -2.5},
                                   {"minPos", {{"x", 0}, {"y", 2.5}}},
                                   {"maxPos", {{"x", 4}, {"y", 2.5}}},
                                   {"posHalfCycleDuration", 4}});
    const std::vector<Json> levels{Level({guarded}, 1),
                                   Level({TwoCans(), Stage({Piece(CanSquare, 0, 0.5f)})}),
                                   Level({TwoCans()}, 1), Level({})};
    const TemporaryFolders folders;
    const Path collection = folders.Root() / "mine";
    Files::Replace(collection / "metadata.json", R"({"levelCount": 4, "loopList": []})");
    for (std::size_t i = 0; i < levels.size(); ++i)
        Files::Replace(collection / fmt::format("Level{}.txt", i + 1), levels[i].dump());

    const ProcessResult result =
        Process({"playtest", "levels", "--collection", collection, "--tier", "Low", "--attempts", "1"})
            .Wait();
    EXPECT_EQ(result.output,
              R"({"level":1,"stands":true,"won":true,"movesUsed":1,"moveCount":1}
{"level":2,"stands":false,"won":true,"movesUsed":3,"moveCount":10}
{"level":3,"stands":true,"won":false,"movesUsed":1,"moveCount":1}
{"level":4,"stands":false,"won":false,"movesUsed":0,"moveCount":0}
)");
    EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
}  // namespace zb
