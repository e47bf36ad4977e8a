/*
 * Runs the playtest monkey on the launched game from several starting points, and passes as long
 * as nothing is thrown.
 */
#include "playtest/monkey.h"

#include "app/launch.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace zb {
namespace {

// One starting point. The defaults mean no settings changed and bundles off, so a start lists only
// what sets it apart.
struct Start {
    const char* name;
    const char* save;
    const char* settings = "{}";
    const char* bundlesEnabled = "false";
};

class Monkey : public EngineTest, public testing::WithParamInterface<Start> {};

TEST_P(Monkey, BreaksNothing) {
    constexpr double Minutes = 3;
    const Start& start = GetParam();
    Settings::Override(start.settings);
    Files::Replace(Folders::PersistentData() / "save.json", start.save);
    // Doubled braces come out as single ones, and the lone pair takes bundlesEnabled, which lands
    // in the config as a quoted string and not as a JSON boolean.
    Files::Replace(
        Folders::PersistentData() / "config_v1" / "config.json",
        fmt::format(
            R"({{"version": 2, "defaults": {{"level_collection": "prod-14", "bundles_enabled": "{}"}}}})",
            start.bundlesEnabled));
    LaunchGame();
    EXPECT_NO_THROW(playtest::RunMonkey(sim, Minutes, 1));
}

// The last argument names each case after its start, as in From/Monkey.BreaksNothing/Streak, so
// names must be unique and without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    From, Monkey,
    testing::Values(Start{"NewPlayer", "{}"}, Start{"RocketLevel", R"({"level": 23})"},
                    Start{"Streak", R"({"level": 60, "streak_count": 2})", R"({"streakEnabled": true})"},
                    Start{"NoLives", R"({"level": 30, "life_count": 0, "life_timer_start": 2100000000})"},
                    Start{"NoCoinsOrAds", R"({"level": 45, "coins": 0})",
                          R"({"standIns": {"adFill": false}})"},
                    Start{"Bundles", R"({"level": 99})", "{}", "true"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zb
