/*
 * Plays the popup before a level: choosing and buying rockets, the two tutorials that darken the
 * screen, and the streak panel with its tooltip. A test sets the tutorial flags, stock and coins,
 * launches the menu at a level and opens the popup through its button. What follows is checked on
 * the booster button, the tutorial tint, the visible texts and the save data. The flags must be
 * cleared before the launch for a tutorial to be due.
 */
#include "game_loop_fixture.h"
#include "meta/prelevel/prelevel_booster_select_button.h"
#include "meta/prelevel/ui_tutorial_controller.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

using enum PopupType;

class PrelevelTest : public GameLoopTest {
protected:
    void OpenPrelevel() { Play("tap PlayButton\n wait 0.6"); }

    // Buttons may exist without showing, so only one that is active together with all its parents
    // counts. With none showing it throws, as there is nothing it could refer to.
    static PrelevelBoosterSelectButton& Rocket() {
        for (auto* button : Scenes::FindAll<PrelevelBoosterSelectButton>())
            if (button->Object().IsActiveInHierarchy()) return *button;
        throw std::runtime_error("No booster is showing.");
    }
    static bool TutorialRuns() {
        return ServiceLocator::Get<UITutorialController>().tutorialTint->Object().IsActive();
    }
    static bool TooltipShows() {
        return std::ranges::any_of(playtest::VisibleTexts(),
                                   [](const auto& text) { return text.starts_with("Each win"); });
    }
};

TEST_F(PrelevelTest, RocketsAndStreaksAreLockedEarlyOn) {
    EnableStreaks();
    // The tutorial is still to come, so only level 22 holds it back; the locked button names level
    // 23 and ignores the tap.
    SaveData::TutorialProgress().tutorialPrelevelBoosterRocketDone = false;
    LaunchToMenu(22);
    OpenPrelevel();
    EXPECT_TRUE(Shows("Reach Level 51\nto unlock"));
    Play("expect Level 23\n tap RocketButton");
    EXPECT_FALSE(Rocket().GetSelected());
    EXPECT_FALSE(TutorialRuns());
}

TEST_F(PrelevelTest, TheRocketTutorialAtLevel23GivesAFreeVolleyAndComesOnce) {
    SaveData::TutorialProgress().tutorialPrelevelBoosterRocketDone = false;
    LaunchToMenu(23);
    OpenPrelevel();
    // While the tutorial runs, the level cannot be started: the script fails because Play is out
    // of reach.
    EXPECT_THROW(Play("tap Play"), std::runtime_error);
    Play("expect New Booster!\n expect Free\n tap RocketButton\n wait 0.1");
    EXPECT_FALSE(TutorialRuns());
    EXPECT_TRUE(Rocket().GetSelected());

    Play("tap CloseButton\n wait 0.3");
    OpenPrelevel();
    EXPECT_FALSE(TutorialRuns());
    EXPECT_FALSE(Rocket().GetSelected());

    // Closing the popup dropped the selection, so the rocket has to be tapped again before Play.
    Play("tap RocketButton\n tap Play");
    EXPECT_THAT(PrelevelBoosterHelper::GetSelection(), testing::ElementsAre(PrelevelBoosterType::Rocket));
    AwaitLevel();
    EXPECT_EQ(SaveData::PrelevelRocket(), 3);
}

TEST_F(PrelevelTest, ATapOnTheDarknessEndsTheRocketTutorialAndPutsTheButtonBack) {
    SaveData::TutorialProgress().tutorialPrelevelBoosterRocketDone = false;
    LaunchToMenu(24);
    OpenPrelevel();
    ASSERT_TRUE(TutorialRuns());
    // Taken while the tutorial still runs. The button must be in the same place once the tutorial
    // lets go of it, and its anchored height of -40 must hold as well.
    const Vec3 place = Rocket().Object().Position();
    Play("tap 0.5 0.1\n wait 0.1");
    EXPECT_FALSE(TutorialRuns());
    EXPECT_FALSE(Rocket().GetSelected());
    EXPECT_NEAR(glm::distance(Rocket().Object().Position(), place), 0, 0.01);
    EXPECT_NEAR(Rocket().Object().Get<AnchoredRect>().AnchoredPosition().y, -40, 0.01);
}

TEST_F(PrelevelTest, RocketsAreBoughtOnceAndOneIsSpentOnTheLevel) {
    SaveData::SetPrelevelRocket(0);
    SaveData::SetCoins(4000);
    LaunchToMenu(25);
    OpenPrelevel();
    Play("tap RocketButton\n wait 0.5\n expect Fireworks\n expect x3\n expect 1900");
    Hammer("Buy");
    AwaitPopups({Prelevel});
    // 4000 less one price of 1900, which bought three rockets.
    EXPECT_EQ(SaveData::Coins(), 2100);
    // Buying only fills the stock; the rocket still has to be selected with a tap of its own.
    EXPECT_FALSE(Rocket().GetSelected());

    Play("expect 3\n tap RocketButton");
    Hammer("Play");
    AwaitLevel();
    // Three were bought and one went into this level. Hammering Play must neither spend a second
    // rocket nor start the level twice.
    EXPECT_EQ(SaveData::PrelevelRocket(), 2);
    EXPECT_EQ(EventCount("level_start"), 1);
}

TEST_F(PrelevelTest, TooFewCoinsForRocketsOpenTheShop) {
    SaveData::SetPrelevelRocket(0);
    // One coin below the price of 1900, so the shop opens above the purchase popup, which stays
    // open beneath it.
    SaveData::SetCoins(1899);
    LaunchToMenu(25);
    OpenPrelevel();
    Play("tap RocketButton\n wait 0.5\n tap Buy");
    AwaitPopups({Prelevel, PrelevelBoosterBuy, Shop});
    EXPECT_EQ(SaveData::Coins(), 1899);
    EXPECT_EQ(SaveData::PrelevelRocket(), 0);
}

TEST_F(PrelevelTest, TheStreakTutorialEndsOnlyOnItsPanelAndOpensTheTooltip) {
    EnableStreaks();
    SaveData::TutorialProgress().tutorialPrelevelStreakDone = false;
    LaunchToMenu(51);
    OpenPrelevel();
    // The same tap on the darkness that ends the rocket tutorial has no effect on this one.
    Play("tap 0.5 0.1\n wait 0.3");
    EXPECT_TRUE(TutorialRuns());
    Play("tap StreakPanel\n wait 0.3");
    EXPECT_FALSE(TutorialRuns());
    EXPECT_TRUE(TooltipShows());

    // The tutorial has left the tooltip open, so the first tap on the info button hides it and the
    // second shows it again.
    Play("tap InfoButton\n wait 0.3");
    EXPECT_FALSE(TooltipShows());
    Play("tap InfoButton\n wait 0.3");
    EXPECT_TRUE(TooltipShows());
}

}  // namespace
}  // namespace zb
