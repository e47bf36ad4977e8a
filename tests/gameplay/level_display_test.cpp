/*
 * Plays real levels and checks what is drawn over them: the sign with the stage progress, the
 * settings panel and the hint for a tap beside the objects. Control goes through taps by button
 * name or screen position, followed by simulated time for the display to catch up. Results are
 * read from scene objects, open popups, visible texts and saved settings. Waits are part of the
 * checks, because several steps look at a display halfway through its change.
 */
#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/level_screen_test.h"
#include "meta/popups/popup_controller.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

class LevelDisplay : public LevelScreenTest {
protected:
    // The exit button stands for the whole panel. It must be found even while the panel is closed,
    // since the result is used without a null check.
    static bool IsPanelOpen() { return Scenes::FindObject("ExitButton")->IsActiveInHierarchy(); }
    static std::vector<PopupType> Popups() { return ServiceLocator::Get<PopupController>().OpenTypes(); }

    // Does not check that the panel opened, because one test taps while the settings must stay
    // shut.
    void OpenPanel() {
        Tap("SettingsButton");
        sim.RunSeconds(0.5);
    }
};

TEST_F(LevelDisplay, TheSignShowsTheLayoutAndProgressOfEachStageCount) {
    Enter(1);
    BallSignController& sign = *Game().ballSignController;
    // The entry at index n - 1 is for n stages. One stage and four stages have no fills, so
    // neither the two-stage nor the three-stage layout may show.
    const std::vector<std::vector<float>> fillsByStageCount{{}, {0.45f, 1}, {0.297f, 0.634f, 1}, {}};

    LevelData level;
    for (const auto& fills : fillsByStageCount) {
        // The level grows from one stage to four while the same sign is set up again, so each Init
        // must also put away the layout before it.
        level.stages.emplace_back();
        sign.Init(level);
        EXPECT_EQ(sign.nonStagedRoot->IsActive(), level.stages.size() == 1);
        EXPECT_EQ(sign.stagedRoot->IsActive(), level.stages.size() > 1);
        EXPECT_EQ(sign.staged2Root->IsActive(), fills.size() == 2);
        EXPECT_EQ(sign.staged3Root->IsActive(), fills.size() == 3);

        const Image& bar = fills.size() == 2 ? *sign.staged2Fill : *sign.staged3Fill;
        for (std::size_t stage = 0; stage < fills.size(); ++stage) {
            // With two stages the bar starts at 0.45. Fill(1) leaves it there at once, and 0.8
            // seconds later the next round finds it at 1.
            EXPECT_EQ(bar.FillAmount(), fills[stage]);
            sign.Fill(static_cast<int>(stage) + 1, 0.7f);
            EXPECT_EQ(bar.FillAmount(), fills[stage]) << "it must not jump";
            sim.RunSeconds(0.8);
        }
    }
}

TEST_F(LevelDisplay, TheSettingsWaitForTheStageSignAndTheTapThatClosesThemFiresNothing) {
    Start(level_json::Level({level_json::TwoCans(), level_json::TwoCans()}));
    // This tap comes while the level is still locked before the stage sign, so it must have no
    // effect.
    OpenPanel();
    EXPECT_FALSE(IsPanelOpen());
    ASSERT_TRUE(sim.RunUntil([] { return Shows("Stage 1/2"); }));
    AwaitUnlock();
    EXPECT_FALSE(Shows("Stage 1/2"));

    OpenPanel();
    EXPECT_TRUE(IsPanelOpen());
    const int moves = Game().GetRemainingMoves();
    // Near the middle of the screen, where a tap could also reach the stage: it must close the
    // panel without spending a move or raising the hint.
    sim.Tap(Screen::Size * Vec2(0.5f, 0.542f));
    sim.RunSeconds(0.5);
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_EQ(Game().GetRemainingMoves(), moves);
    EXPECT_FALSE(Shows("Tap on the items on the table"));
}

TEST_F(LevelDisplay, EachSwitchFlipsOnlyItsOwnSettingOncePerTap) {
    Enter(1);
    OpenPanel();
    const auto settings = [] {
        return std::array{SaveData::MusicOn(), SaveData::SfxOn(), SaveData::HapticOn()};
    };
    const std::array buttons{"MusicButton", "SfxButton", "HapticButton"};

    auto expected = settings();
    // Every switch is tapped twice, never twice running, so each goes both ways. All three
    // settings are compared each time, which catches a tap that flips a neighbour.
    for (const std::size_t i : {0u, 1u, 2u, 1u, 0u, 2u}) {
        Tap(buttons[i]);
        expected[i] = !expected[i];
        EXPECT_EQ(settings(), expected) << buttons[i];
    }
}

TEST_F(LevelDisplay, ExitAsksFirstUnlessTheLevelWasWonBehindThePanel) {
    Enter(1);
    OpenPanel();
    Tap("ExitButton");
    EXPECT_EQ(Popups(), std::vector{PopupType::LevelExit});
    EXPECT_FALSE(IsPanelOpen());

    Enter(1);
    OpenPanel();
    // Wins the level while the panel is open, so the exit button must lead to the win popup
    // instead of the question.
    Game().CompleteStage();
    Tap("ExitButton");
    sim.RunSeconds(1);
    EXPECT_EQ(Popups(), std::vector{PopupType::Win});
}

TEST_F(LevelDisplay, TapsBesideTheObjectsShowOneRisingHintAtATime) {
    constexpr std::string_view Hint = "Tap on the items on the table";
    constexpr Vec2 Grass{40, 300};
    Enter(1);

    sim.Tap(Grass);
    sim.RunSeconds(0.5);
    // The second tap must neither add a hint nor restart the first. At about 1.8 seconds the first
    // still shows; at 2.1 it is gone, when one started by this tap would be only 1.6 seconds old
    // and still there.
    sim.Tap(Grass);
    sim.RunSeconds(1.3);
    EXPECT_EQ(std::ranges::count(playtest::VisibleTexts(), Hint), 1);
    EXPECT_NEAR(Scenes::FindObject("SlidingText")->Position().y, Grass.y + 100, 5);

    sim.RunSeconds(0.3);
    EXPECT_EQ(Scenes::FindObject("SlidingText"), nullptr);
    sim.Tap(Grass);
    sim.RunSeconds(0.5);
    EXPECT_TRUE(Shows(Hint));
}

}  // namespace
}  // namespace zb
