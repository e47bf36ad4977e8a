/*
 * Drives the debug panel through script lines and checks the effect in the save, the preferences,
 * the log and the popups. Most of the tests run inside the simulation; the wipe with links in the
 * data folder runs the game as a separate process, over temporary folders that this one fills
 * beforehand and inspects afterwards. A refused option line surfaces as a runtime_error out of
 * Play, which is how bad input is told from input that is clamped.
 */
#include "meta/debug/debug_options.h"

#include "foundation/inventory/timed_inventory_helper.h"
#include "game_loop_fixture.h"
#include "platform/debug_panel/debug_panel.h"
#include "platform/storage/preferences.h"
#include "services/attribution/attribution_helper.h"
#include "support/process.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

using DebugOptionsTest = GameLoopTest;

// Asks the option's own reader, so it gives what the panel would show. Pass it options that have
// one; actions do not.
std::string Read(std::string_view option) { return DebugPanel::Option(option).read(); }

TEST_F(DebugOptionsTest, EachValueReadsBackAndNoTwoShareAVariable) {
    LaunchToMenu(2);
    // What each readable option should show at this moment. Changes are never undone, so every
    // later pass also checks that the earlier ones have lasted.
    std::map<std::string, std::string> expected;
    for (const DebugOption& option : DebugPanel::Options())
        if (option.read) expected[option.name] = option.read();

    using enum DebugOption::Kind;
    // Bound by reference: the new value goes into the map before the option is set, and the inner
    // loop then compares the changed option and its untouched neighbours alike.
    for (auto& [name, value] : expected) {
        const auto kind = DebugPanel::Option(name).kind;
        if (kind == Flag) value = value == "true" ? "false" : "true";
        if (kind == Integer) value = std::to_string(std::stoi(value) + 1);
        // An eighth is exact in binary and lies between 0 and 1, so it reads back as the same text
        // for both kinds, neither rounded nor clamped.
        if (kind == Number || kind == Fraction) value = "0.125";
        if (kind == Text) value = "two words";
        if (kind == Choice) value = "IAPUser";
        Play("option " + name + " " + value);
        for (const auto& [other, otherValue] : expected)
            ASSERT_EQ(Read(other), otherValue) << other << " after " << name;
    }
    EXPECT_EQ(SaveData::Level(), 3);
    EXPECT_EQ(SaveData::Coins(), 1001);
    EXPECT_EQ(Preferences::GetString("ForcedCollectionName"), "two words");
}

TEST_F(DebugOptionsTest, ValuesAreClampedAndNonsenseChangesNothing) {
    LaunchToMenu(2);
    // Option, value written, value read back: a streak of 7 stops at 3 and one of -2 at 0, without
    // an error.
    const std::array<std::string, 3> clamped[] = {
        {"StreakCount", "7", "3"}, {"StreakCount", "-2", "0"}, {"CustomFrequency", "1.5", "1"}};
    for (const auto& [name, written, stored] : clamped) {
        Play("option " + name + " " + written);
        EXPECT_EQ(Read(name), stored) << name;
    }
    // Among these are a missing number, trailing letters, a number too large for 32 bits, a value
    // given to an action, and level actions tried from the menu.
    for (const std::string line : {"Coin", "Coin 12x", "Coin 99999999999", "BallRadius nan", "Segment Whale",
                                   "RemoveLife 2", "Coins 5", "WinStage", "Fail"})
        EXPECT_THROW(Play("option " + line), std::runtime_error) << line;
    // One byte over the limit, then the first byte of a two-byte UTF-8 character without its
    // second.
    for (const std::string& campaign :
         {std::string(AttributionHelper::MaxCampaignBytes + 1, 'c'), std::string("\xC3")})
        EXPECT_THROW(Play("option Campaign " + campaign), std::runtime_error);
    EXPECT_EQ(SaveData::Campaign(), "");
    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_EQ(SaveData::LifeCount(), 5);
}

TEST_F(DebugOptionsTest, TheDefaultSegmentIsDecidedAgainFromTheCampaign) {
    LaunchToMenu(2);
    Play("option Segment AdUser\n option Campaign springIAPROAS");
    EXPECT_EQ(Read("Segment"), "AdUser");
    // The explicit choice had outweighed the campaign. Default stores an empty segment, and
    // reading then derives one from the campaign again.
    DebugOptions::SetSegment(UserSegment::Default);
    EXPECT_EQ(SaveData::Segment(), "");
    EXPECT_EQ(Read("Segment"), "IAPUser");
}

TEST_F(DebugOptionsTest, ActionsDriveTheGame) {
    LaunchToMenu(2);
    Play("option RemoveLife\n option RemoveLife");
    EXPECT_EQ(SaveData::LifeCount(), 3);
    Play("option FullLife\n option RemoveLife");
    EXPECT_EQ(SaveData::LifeCount(), 4);
    Play("option Add30mUnlimitedLife\n option Add30mUnlimitedLife");
    // Two grants of 30 minutes add up to 60, with a minute's tolerance for the time that passes.
    EXPECT_NEAR(TimedInventoryHelper::GetTime(TimedInventoryItemType::UnlimitedLife), 60, 1);
    EXPECT_EQ(SaveData::LifeCount(), 5);

    Play("option LevelIndex 3\n option LoadLevel\n wait 1\n option Fail");
    AwaitPopups({PopupType::Ego});
    Play("option LoadLevel\n wait 1\n option WinStage");
    AwaitPopups({PopupType::Win});
    Play("option LoadMenu\n wait 1\n expect Level 4");
    Play("option OpenMediationDebugger\n expect Mediation debugger");
    Play("option ForcedCollection trial\n option DownloadCollection");
    EXPECT_TRUE(log.Has(LogLevel::Info, "Syncing collection: trial"));
}

TEST(DataWipe, LeavesNothingOfTheGameAndAllThatLinksPointAt) {
    const TemporaryFolders folders;
    const Path data = Folders::PersistentData(), outside = folders.Root() / "outside";
    Files::Replace(data / "save.json", R"({"level": 7})");
    Files::Replace(data / "levels/old/extracted/Level1.txt", "{}");
    Files::Replace(outside / "letter.txt", "keep me");
    // The wipe must remove the links themselves and not follow them, at the top of the data folder
    // as well as deeper down. The files above come first, as making a link does not create the
    // folder it sits in.
    fs::create_directory_symlink(outside, data / "folder link");
    fs::create_directory_symlink(outside, data / "levels/deep link");
    fs::create_symlink(outside / "letter.txt", data / "file link");

    // Without the analytics service, events pile up in the data folder too.
    const ProcessResult result = RunScript(
        "wait 5\n option ForcedCollection trial\n option Coin 5\n option RemoveAllData\n expect the game has "
        "quit",
        R"({"standIns": {"analyticsAvailable": false}})");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_FALSE(Preferences::HasKey("ForcedCollectionName"));
    EXPECT_EQ(Files::Read(outside / "letter.txt"), "keep me");
}

TEST_F(DebugOptionsTest, QuittingAfterTheWipeWritesNothingBack) {
    LaunchToMenu(2);
    Play("option RemoveAllData");
    // Quitting is a moment when state could be saved once more, which would bring the wiped player
    // back.
    sim.GetEngine().Quit();
    EXPECT_TRUE(fs::is_empty(Folders::PersistentData()));
}

}  // namespace
}  // namespace zb
