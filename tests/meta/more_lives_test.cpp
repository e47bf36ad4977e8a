/*
 * Plays the menu and a level with few lives and checks what the player is offered, charged and
 * given. Each test seeds lives and coins in the save data, launches, and then drives the screen
 * with script lines. The open popups and the save data afterwards decide the result, so the
 * seeding has to come before the launch.
 */
#include "foundation/time/time_util.h"
#include "game_loop_fixture.h"

namespace zb {
namespace {

using enum PopupType;

class MoreLivesTest : public GameLoopTest {
protected:
    void LaunchWithLives(int lives) {
        SaveData::SetLifeCount(lives);
        // The timer starts at the current second, so a test begins with no waiting time already
        // earned towards the next life.
        SaveData::SetLifeTimerStart(TimeUtil::GetNowSecondsUtc());
        LaunchToMenu(2);
    }
};

TEST_F(MoreLivesTest, WithNoLivesPlayOffersARefillThatIsPaidOnce) {
    SaveData::SetCoins(2000);
    LaunchWithLives(0);
    Play("tap PlayButton");
    AwaitPopups({MoreLives});
    Hammer("Refill");
    EXPECT_EQ(SaveData::LifeCount(), 5);
    // 2000 less a single price of 900, however the refill button was hammered.
    EXPECT_EQ(SaveData::Coins(), 1100);
    Play("tap PlayButton");
    AwaitPopups({Prelevel});
}

TEST_F(MoreLivesTest, TryingAgainWithoutALifeAsksForOneFirst) {
    // One coin short of the price of 900, so Refill leads to the shop and leaves the balance
    // alone.
    SaveData::SetCoins(899);
    LaunchWithLives(1);
    EnterLevel();
    LoseLevel();
    Play("tap CloseButton\n wait 0.5\n tap Try Again");
    AwaitPopups({Prelevel, MoreLives});
    Play("tap Refill");
    AwaitPopups({Prelevel, MoreLives, Shop});
    EXPECT_EQ(SaveData::Coins(), 899);
    EXPECT_EQ(SaveData::LifeCount(), 0);
}

TEST_F(MoreLivesTest, OnlyAWatchedAdGivesALifeAndOnlyOne) {
    LaunchWithLives(2);
    // An ad that is skipped gives nothing and leaves the popup open, so the second attempt below
    // starts from the same state.
    Play("tap LifeButton\n wait 0.5\n tap AdRefillButton\n wait 1\n tap Skip ad\n wait 3");
    EXPECT_EQ(OpenPopups(), Popups{MoreLives});
    EXPECT_EQ(SaveData::LifeCount(), 2);

    Hammer("AdRefillButton");
    Play("wait 6\n tap Close ad");
    AwaitPopups({});
    EXPECT_EQ(SaveData::LifeCount(), 3);
}

TEST_F(MoreLivesTest, TheAdCanBeSwitchedOffRemotely) {
    LaunchWithLives(0);
    Configure("rewarded_more_lives_enabled", "false");
    Play("tap PlayButton\n wait 0.5\n expect Refill\n expect 900");
    EXPECT_FALSE(Shows("+1 Life"));
}

TEST_F(MoreLivesTest, LivesThatFilledUpMeanwhileAreNotCharged) {
    LaunchWithLives(4);
    // Half an hour in the background fills the one missing life while the popup is open. The tap
    // on Refill then finds nothing to sell, so it closes the popup and the coins stay at 1000.
    Play("tap LifeButton\n wait 0.5\n background 1800\n wait 2\n tap Refill");
    AwaitPopups({});
    EXPECT_EQ(SaveData::Coins(), 1000);
}

}  // namespace
}  // namespace zb
