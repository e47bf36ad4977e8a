#include <fmt/core.h>
#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zb
