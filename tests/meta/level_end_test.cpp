/*
 * Plays levels to their end and checks what winning, losing, continuing and quitting do to coins,
 * lives, moves, streak and analytics events. Tests set the save and the streak switch before
 * launching, and remote values after it. Buttons that take payment or end an attempt are often
 * hammered, to show that repeated taps act once. Where an ad covers the offer or its button is not
 * the point, the popup's handlers are called directly.
 */
#include "foundation/scene_flow/scene_handler.h"
#include "game_loop_fixture.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/ego_popup.h"

namespace zb {
namespace {

using enum PopupType;
using LevelEnd = GameLoopTest;

TEST_F(LevelEnd, OutOfMovesContinuesFor900CoinsAndWins) {
    LaunchToMenu(2);
    EnterLevel();
    // HasFailure ends the loop if a helper has already failed, since its ASSERT does not stop this
    // test.
    while (Game().GetRemainingMoves() > 0 && !HasFailure()) {
        const int moves = Game().GetRemainingMoves();
        Play("tap 0.03 0.8\n wait 1");
        ASSERT_EQ(Game().GetRemainingMoves(), moves - 1);
    }
    AwaitPopups({Ego});

    Play("expect 900\n tap ContinueButton\n wait 0.5");
    // The player starts with 1000, pays 900, and earns 20 for the win below, which makes 120.
    EXPECT_EQ(SaveData::Coins(), 100);
    EXPECT_EQ(Game().GetRemainingMoves(), 5);
    EXPECT_EQ(OpenPopups(), Popups{});

    Play("play");
    AwaitPopups({Win});
    EXPECT_EQ(SaveData::Level(), 3);
    EXPECT_EQ(SaveData::Coins(), 120);
    EXPECT_EQ(SaveData::LifeCount(), 5);
}

TEST_F(LevelEnd, HammeringContinuePaysOnce) {
    SaveData::SetCoins(5000);
    LaunchToMenu(2);
    EnterLevel();
    LoseLevel();
    Hammer("ContinueButton");
    // 5000 would cover five payments, so a second one would show as 3200.
    EXPECT_EQ(SaveData::Coins(), 4100);
}

TEST_F(LevelEnd, ACoinShortOpensTheShopOverTheOffer) {
    SaveData::SetCoins(899);
    LaunchToMenu(2);
    EnterLevel();
    LoseLevel();
    Play("tap ContinueButton");
    AwaitPopups({Ego, Shop});
    Play("tap CloseButton");
    AwaitPopups({Ego});
    EXPECT_EQ(SaveData::Coins(), 899);
}

TEST_F(LevelEnd, TheFailOfferComesFromLevel24AndBuyingItContinues) {
    LaunchToMenu(23);
    Configure("bundles_enabled", "true");
    EnterLevel();
    LoseLevel();
    EXPECT_FALSE(Shows("Fail Offer"));

    // The level is raised while the popup of level 23 is still open; the retry then loads level
    // 24.
    SaveData::SetLevel(24);
    Play("tap CloseButton\n wait 0.5\n tap Try Again");
    AwaitLevel();
    const int moves = Game().GetRemainingMoves();
    LoseLevel();
    Play("expect Fail Offer\n tap $3.99\n wait 1\n tap Confirm purchase\n wait 2");
    EXPECT_EQ(Game().GetRemainingMoves(), moves + 5);
    // Other popups may still be open after the purchase, so just the offer's absence is required.
    EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains(Ego)));
}

TEST_F(LevelEnd, DecliningCostsALifeAndOffersAnotherTry) {
    LaunchToMenu(2);
    EnterLevel();
    LoseLevel();
    Hammer("CloseButton");
    AwaitPopups({Prelevel});
    EXPECT_EQ(EventCount("level_fail"), 1);
    EXPECT_EQ(SaveData::LifeCount(), 4);

    Hammer("Try Again");
    AwaitLevel();
    EXPECT_EQ(EventCount("level_start"), 2);
    // The second start alone brings the lives from 4 to 3: a life is taken on entering, and
    // declining takes no further one.
    EXPECT_EQ(SaveData::LifeCount(), 3);
    EXPECT_EQ(SaveData::Level(), 2);
}

TEST_F(LevelEnd, ADeclinedOfferSellsNothingWhileItsInterstitialRuns) {
    LaunchToMenu(26);
    Configure("inter_frequency", "0");
    EnterLevel();
    LoseLevel();
    Play("tap CloseButton");
    auto& offer = *Scenes::FindAll<EgoPopup>().at(0);
    // Called directly, as the ad lies over the buttons. The first call must not take 900 coins,
    // nor the second start another ad.
    offer.OnEgoClicked();
    offer.OnCloseClicked();

    Play("wait 6\n tap Close ad");
    AwaitPopups({Prelevel});
    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_EQ(EventCount("ad_start"), 1);
}

TEST_F(LevelEnd, QuittingLeadsToAnotherTryAndOnToTheMenu) {
    LaunchToMenu(2);
    EnterLevel();
    Play("tap SettingsButton\n wait 0.5\n tap ExitButton\n wait 0.5\n tap CloseButton\n wait 0.5");
    // Closing the exit popup resumes the attempt, so the fail event counted below comes from the
    // second visit alone.
    EXPECT_EQ(Game().GetState(), AttemptState::Playing);

    Play("tap SettingsButton\n wait 0.5\n tap ExitButton\n wait 0.5");
    Hammer("Quit");
    AwaitPopups({Prelevel});
    EXPECT_EQ(EventCount("level_fail"), 1);

    int switches = 0;
    SceneHandler::OnSceneChange.Add([&](SceneType, SceneType) { ++switches; });
    Hammer("CloseButton");
    AwaitMenu();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(SaveData::LifeCount(), 4);
}

TEST_F(LevelEnd, Level18LeadsStraightOnAndLevel19ToTheMenu) {
    LaunchToMenu(18);
    EnterLevel();
    WinLevel();
    // The counter climbs in steps of 2, and each of its values has to be seen on the way from 1000
    // to 1020.
    for (int coins = 1000; coins <= 1020; coins += 2)
        ASSERT_TRUE(sim.RunUntil([&] { return Shows(std::to_string(coins)); }, 2)) << coins;
    AwaitLevel();
    EXPECT_EQ(Game().GetLevelIndex(), 19);

    WinLevel();
    // The reward of level 19 is held back for the menu, which first shows 1020 with +20 beside it,
    // and 1040 once they are collected.
    EXPECT_EQ(MenuController::CoinToCollect, 20);
    AwaitMenu();
    Play("expect Level 20\n expect 1020\n expect +20\n wait 1.5\n expect 1040");
    EXPECT_EQ(MenuController::CoinToCollect, 0);
}

TEST_F(LevelEnd, AStreakGrowsWithAWinAndIsLostAfterAWarning) {
    EnableStreaks();
    SaveData::SetStreakCount(1);
    LaunchToMenu(52);
    EnterLevel();
    WinLevel();
    AwaitMenu();
    Play("tap PlayButton\n wait 0.3\n expect 2/3\n tap Play");
    AwaitLevel();

    LoseLevel();
    Hammer("CloseButton");  // All but the first tap fall within the slide.
    Play("wait 0.5\n expect Give up now and you will lose your win streak!");
    // The first tap merely brought up the warning. The attempt ends with a further tap, after the
    // slide.
    EXPECT_EQ(EventCount("level_fail"), 0);

    Play("tap CloseButton\n wait 0.5\n expect 0/3");
    EXPECT_EQ(EventCount("level_fail"), 1);
    EXPECT_EQ(SaveData::StreakCount(), 0);
}

TEST_F(LevelEnd, QuittingOnAStreakTakesTwoPresses) {
    EnableStreaks();
    SaveData::SetStreakCount(3);
    LaunchToMenu(52);
    EnterLevel();
    Play("tap SettingsButton\n wait 0.5\n tap ExitButton\n wait 0.5\n tap Quit\n wait 0.5");
    // The first press leaves the popup open with the warning in it; the second one quits and
    // resets the streak.
    EXPECT_EQ(OpenPopups(), Popups{LevelExit});
    EXPECT_TRUE(Shows("You will also lose\nyour win streak!"));
    Play("tap Quit\n wait 0.5\n expect 0/3");
}

TEST_F(LevelEnd, TheRewardedContinueGivesThreeMovesOnlyForAWatchedAd) {
    LaunchToMenu(2);
    EnterLevel();
    const int moves = Game().GetRemainingMoves();
    LoseLevel();
    auto& offer = *Scenes::FindAll<EgoPopup>().at(0);
    offer.OnRewardedEgoClicked();
    // A skipped ad earns nothing and leaves the offer open, so it can be tried again.
    Play("wait 1\n tap Skip ad\n wait 3");
    EXPECT_EQ(OpenPopups(), Popups{Ego});

    offer.OnRewardedEgoClicked();
    Play("wait 6\n tap Close ad\n wait 0.5");
    EXPECT_EQ(OpenPopups(), Popups{});
    // Failing by command uses up no moves, so the three are added to the count from before the
    // loss.
    EXPECT_EQ(Game().GetRemainingMoves(), moves + 3);
}

}  // namespace
}  // namespace zb
