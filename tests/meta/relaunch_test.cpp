#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/process.h"

namespace zb {
namespace {

using testing::HasSubstr;
using testing::Not;

class Relaunch : public testing::Test {
protected:
    static Path SaveFile() { return Folders::PersistentData() / "save.json"; }
    static void SaveLevel(int level) { Files::Replace(SaveFile(), fmt::format(R"({{"level": {}}})", level)); }

    /// Runs the script once the menu is up. Gives the log.
    static std::string Launch(const std::string& script) {
        const ProcessResult result = RunScript("wait 5\n" + script);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.errors;
    }
    static std::vector<bool> SavedSwitches() {
        const auto save = nlohmann::json::parse(Files::ReadText(SaveFile()).value());
        return {save.at("music_on"), save.at("sfx_on"), save.at("haptic_on")};
    }

    TemporaryFolders folders;
};

TEST_F(Relaunch, KeepsTheSettings) {
    SaveLevel(2);
    Launch("tap SettingsTab\n wait 0.5\n tap MusicButton\n tap HapticButton");
    EXPECT_EQ(SavedSwitches(), (std::vector{false, true, false}));
    Launch("tap SettingsTab\n wait 0.5\n expect Off\n tap MusicButton\n tap SfxButton");
    EXPECT_EQ(SavedSwitches(), (std::vector{true, false, false}));
}

TEST_F(Relaunch, AsksForAReviewAtLevel22Once) {
    const auto asks = HasSubstr("review requested");
    SaveLevel(21);
    EXPECT_THAT(Launch("expect Level 21"), Not(asks));
    SaveLevel(22);
    EXPECT_THAT(Launch("expect Level 22"), asks);
    EXPECT_THAT(Launch("expect Level 22"), Not(asks));
}

/// A launch whose device clock is 10 hours behind, from its start, from a moment on, or for a part of it, and
/// then one whose clock is right.
class ClockBehind : public Relaunch, public testing::WithParamInterface<const char*> {};

TEST_P(ClockBehind, ForALaunchNeitherGivesLivesNorTakesUnlimitedTime) {
    const auto now = static_cast<int>(std::time(nullptr));
    Files::Replace(SaveFile(), fmt::format(R"({{"level":2,"life_count":2,"life_timer_start":{},)"
                                           R"("unlimited_life_time":3600,"unlimited_life_end":{}}})",
                                           now - 100, now + 3600));
    const ProcessResult behind = RunScript(GetParam());
    ASSERT_EQ(behind.exitCode, 0) << behind.errors;
    Launch("");

    const auto save = nlohmann::json::parse(Files::ReadText(SaveFile()).value());
    EXPECT_EQ(save.at("life_count"), 2);
    EXPECT_EQ(save.at("life_timer_start"), now - 100);
    // Both launches play for some 10 s of their own time, which the last save before quitting counts in part.
    EXPECT_THAT(save.at("unlimited_life_time").get<int>(),
                testing::AllOf(testing::Le(3595), testing::Ge(3540)));
}

INSTANTIATE_TEST_SUITE_P(FromTheStartOrLaterOrForPartOfIt, ClockBehind,
                         testing::Values("clock -36000\n wait 5", "wait 3\n clock -36000\n wait 3",
                                         "wait 2\n clock -36000\n wait 2\n clock 36000\n wait 2"));

}  // namespace
}  // namespace zb
