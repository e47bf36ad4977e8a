/*
 * Plays a new player's first thirty levels in five launches of the game and checks the save and
 * the events sent on the way. Launches are lists of script pieces joined into one script; each
 * continues from the folders the one before it left. Because the bot can miss, a launch with an
 * unplanned loss is undone and repeated with another seed. The final checks compare the events of
 * the whole journey, so they hold only if the launches run in order and undone attempts leave no
 * trace.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/process.h"
#include "support/recorded.h"

namespace zb {
namespace {

using testing::ElementsAre;

// Pieces of script.

/// Wins that many levels, each of which leads straight to the next.
std::string WinInARow(int count) {
    // A count of 0 gives an empty script. The last win leads on to a further level, too, which is
    // why a launch may end there.
    std::string script;
    while (count-- > 0) script += "play\n";
    return script;
}

/// Waits for the home page, with any coins flown in.
std::string AtHome(int level, int coins) {
    // The level is the one to be played next: after twelve wins from level 8 the page shows 20.
    return fmt::format("wait 6\n expect Level {}\n expect {}\n", level, coins);
}

const std::string Start = "tap PlayButton\n wait 0.5\n tap Play\n wait 2\n";
const std::string Win = "play\n";
const std::string StartWithFreeRocket = "tap PlayButton\n wait 1\n tap RocketButton\n wait 0.5\n tap Play\n";
// Play counts the elements equal to this text to learn how many losses are meant. It must
// therefore stand as an element of its own in a launch, not be joined to other text.
const std::string RunOutOfBalls = "wait 3\n option Fail\n wait 1\n";
const std::string BuyMoreBalls = "tap ContinueButton\n";
const std::string Decline = "tap CloseButton\n";
const std::string Quit = "tap SettingsButton\n wait 0.5\n tap ExitButton\n wait 0.5\n tap Quit\n";
const std::string TryAgain = "wait 1\n tap Try Again\n";
// Stands before levels 24 and 30, the two whose wins are followed by an ad in these scripts.
const std::string WaitForTheAdTimer = "wait 121\n";
const std::string SitThroughTheAd = "wait 7\n tap Close ad\n";

using Launch = std::vector<std::string>;

/// A win pays 20 coins; 50 on the hard levels 10, 15, 24 and 27; 100 on the super hard 20 and 30.
// clang-format off
const Launch Launches[] = {
    {WinInARow(7)},

    {AtHome(8, 1140), Start, WinInARow(12),
     AtHome(20, 1440)},

    {AtHome(20, 1440), Start, RunOutOfBalls, BuyMoreBalls, Win,
     AtHome(21, 640), Start, Win,
     AtHome(22, 660)},

    {AtHome(22, 660), Start, Quit, TryAgain, RunOutOfBalls, Decline, TryAgain, Win,
     AtHome(23, 680), StartWithFreeRocket, Win,
     AtHome(24, 700), WaitForTheAdTimer, Start, Win, SitThroughTheAd,
     AtHome(25, 750), Start, Win,
     AtHome(26, 770), Start, Win},

    {AtHome(27, 790), Start, Win,
     AtHome(28, 840), Start, Win,
     AtHome(29, 860), Start, Win,
     AtHome(30, 880), WaitForTheAdTimer, Start, Win, SitThroughTheAd,
     AtHome(31, 980)},
};
// clang-format on

/// Makes `to` hold what `from` holds, which may be nothing.
void Mirror(const Path& from, const Path& to) {
    // Cleared even if there is nothing to copy, so that files missing from `from` do not live on
    // in `to`.
    std::filesystem::remove_all(to);
    if (exists(from)) std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// The bot is a good shot, but no sure one. A launch in which it loses a level that the script means it to
/// win is taken back and played with another seed; any other failure stands.
ProcessResult Play(const Launch& launch) {
    constexpr int LastSeed = 6;
    const Path folders[] = {Folders::PersistentData(), Folders::StandInState()};
    // Takes a copy because += changes the path. The backup lies next to the folder, not inside it,
    // so it is not copied into itself.
    const auto backupOf = [](Path folder) { return folder += ".before"; };
    for (const Path& folder : folders) Mirror(folder, backupOf(folder));

    // Worked out before the first attempt: the offers of earlier launches plus those this one
    // provokes. In the fourth launch that is 1 + 1 = 2, so a third offer means that the bot lost a
    // level by itself.
    const auto offersMeant = std::ssize(Sent("level_ego_show")) + std::ranges::count(launch, RunOutOfBalls);
    for (int seed = 1;; ++seed) {
        ProcessResult result = RunScript(fmt::to_string(fmt::join(launch, "")), "{}", seed);
        // The last seed's result is returned even with a loss too many, which then shows up in the
        // test's own checks. A failure without an extra offer is returned at once.
        if (std::ssize(Sent("level_ego_show")) <= offersMeant || seed == LastSeed) return result;
        // Puts back both the player's data and the recorded state, so the lost attempt counts
        // neither in the save nor in the events.
        for (const Path& folder : folders) Mirror(backupOf(folder), folder);
    }
}

/// The named parameters of each event of that name, as "20 coin".
std::vector<std::string> Reported(std::string_view event, std::initializer_list<const char*> keys) {
    std::vector<std::string> lines;
    for (const Json& parameters : Sent(event)) {
        std::string& line = lines.emplace_back();
        for (const char* key : keys) {
            // Throws if the event lacks the parameter, so a missing one is not mistaken for an
            // empty value.
            const Json& value = parameters.at(key);
            // Strings go in without the quotes that dump would add. The first value finds the line
            // empty and gets no space before it.
            line += (line.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return lines;
}

void ExpectTheLevelEvents() {
    std::vector<std::string> starts, wins, rewards;
    for (int level = 1; level <= 30; ++level) {
        // Level 22 is started three times in the fourth launch: once quit, once lost and once won.
        const int tries = level == 22 ? 3 : 1;
        const bool isHard = level == 10 || level == 15 || level == 24 || level == 27;
        const bool isSuperHard = level == 20 || level == 30;
        // The comparison prints as 1 or 0, so level 23, begun with the free rocket, gives "23 1"
        // and the others end in 0.
        starts.insert(starts.end(), tries, fmt::format("{} {:d}", level, level == 23));
        // The 5 are the balls bought for 900 coins on level 20, giving "20 1 5"; level 22 gives
        // "22 3 0".
        wins.push_back(fmt::format("{} {} {}", level, tries, level == 20 ? 5 : 0));
        rewards.push_back(fmt::format("{} coin level_win", isSuperHard ? 100 : isHard ? 50 : 20));
    }
    EXPECT_EQ(Reported("level_start", {"level_index", "prelevel_boosters_used"}), starts);
    EXPECT_EQ(Reported("level_complete", {"level_index", "try_count", "extra_moves_bought"}), wins);
    EXPECT_EQ(Reported("inventory_earned", {"item_amount", "item_type", "source"}), rewards);
    EXPECT_THAT(Reported("inventory_spent", {"item_amount", "item_type", "source"}),
                ElementsAre("900 coin end_game_offer"));
    // Both planned losses bring an offer. Level 20 took it and went on to win, so it is absent
    // from the failures below, while level 22 declined.
    EXPECT_THAT(Reported("level_ego_show", {"level_index"}), ElementsAre("20", "22"));
    EXPECT_THAT(Reported("level_fail", {"level_index", "fail_reason"}),
                ElementsAre("22 quit", "22 out_of_moves"));
}

void ExpectTheAdEvents() {
    EXPECT_THAT(Reported("ad_skip", {"source", "skip_reason"}),
                ElementsAre("level_win level_not_enough", "level_win level_not_enough",
                            "level_win level_not_enough", "level_quit level_not_enough",
                            "level_lose level_not_enough", "level_win inter_timer_block"));
    // The three events must agree: two ads, both after a win, each started, completed and paid.
    for (const char* event : {"ad_start", "ad_complete", "ad_revenue"})
        EXPECT_THAT(Reported(event, {"ad_type", "source"}), ElementsAre("inter level_win", "inter level_win"))
            << event;
}

void ExpectTheSessionEvents() {
    EXPECT_EQ(Sent("app_first_open").size(), 1u);
    EXPECT_THAT(Reported("vusk_session_start", {"session_id"}), ElementsAre("1", "2", "3", "4", "5"));
    // The fifth session has no end among the events when the test looks, so there is one end fewer
    // than there are starts.
    EXPECT_THAT(Reported("vusk_session_end", {"session_id"}), ElementsAre("1", "2", "3", "4"));
}

TEST(Journey, ANewPlayerPlaysThroughLevel30InFiveLaunches) {
    // Lives through all five launches, which is how progress, coins and events carry over.
    const TemporaryFolders folders;
    std::vector<bool> askedForReview;
    for (const Launch& launch : Launches) {
        const ProcessResult result = Play(launch);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        askedForReview.push_back(result.errors.find("review requested") != std::string::npos);
    }

    const Json save = ParseJson(Files::ReadText(Folders::PersistentData() / "save.json").value());
    EXPECT_EQ(save.at("level"), 31);
    // The 1000 coins at the start, 24 ordinary wins, 4 hard and 2 super hard ones, less the 900
    // spent: 1000 + 480 + 200 + 200 - 900 = 980, as on the last home page.
    EXPECT_EQ(save.at("coins"), 1000 + 24 * 20 + 4 * 50 + 2 * 100 - 900);
    // One request in the whole journey, during the third launch, in which levels 20 and 21 are
    // won.
    EXPECT_THAT(askedForReview, ElementsAre(false, false, true, false, false));
    ExpectTheLevelEvents();
    ExpectTheAdEvents();
    ExpectTheSessionEvents();
}

}  // namespace
}  // namespace zb
