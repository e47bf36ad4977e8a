/*
 * Follows attempts on a level from the start to a win, a loss or a quit, and checks what each
 * leaves in the save data, the popups and the analytics events. Tests start a small level through
 * the fixture, shoot by tapping world points or call the game controller directly, then run the
 * simulation until a state is reached. Lives and streaks are taken when an attempt starts and
 * settled when it ends, so expectations are placed on both sides of that. Texts on screen and the
 * bot come from the playtest helpers.
 */
#include <gmock/gmock.h>

#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/player_state/save_data.h"
#include "gameplay/level_fixture.h"
#include "gameplay/streak_helper.h"
#include "gameplay/tutorials/tutorial_intro.h"
#include "gameplay/world/base_object.h"
#include "meta/popups/popup_controller.h"
#include "platform/input/screen.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/settings.h"
#include "playtest/bot.h"
#include "playtest/screen_reader.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;
using testing::ElementsAre;

class LevelFlow : public LevelFixture {
protected:
    // The default of 20 seconds is longer than the 15 for which moving objects can put off a loss.
    bool Reaches(AttemptState state, double seconds = 20) {
        return sim.RunUntil([=] { return Game().GetState() == state; }, seconds);
    }
    static std::vector<PopupType> Popups() { return ServiceLocator::Get<PopupController>().OpenTypes(); }

    /// The event's own parameters in their order, without those that differ from run to run.
    static std::string Own(Json event) {
        // Relies on the ordered JSON: everything from event_id to the end is cut off, and the
        // event's own parameters stand before it.
        event.erase(event.find("event_id"), event.end());
        for (const char* varying : {"try_id", "duration_sec"})
            if (event.contains(varying)) event[varying] = "*";
        return event.dump();
    }
};

TEST_F(LevelFlow, ClearingTheTableWithTheLastMoveWinsPaysAndGivesTheLifeBack) {
    Json level = Level({Stage({Piece(CanCylinder)})}, 1);
    level["difficulty"] = LevelDifficulty::Hard;
    Start(level, 18);
    // The life is taken at the start, leaving 4 of 5, and comes back with the win below.
    EXPECT_EQ(SaveData::LifeCount(), 4);

    // Aims at the near face of the can, slightly above its middle at 2.5.
    TapAt({0, 2.6f, -0.5f});
    ASSERT_TRUE(Reaches(AttemptState::Won));
    EXPECT_EQ(SaveData::Level(), 19);
    EXPECT_EQ(SaveData::Coins(), 1050);
    EXPECT_EQ(SaveData::LifeCount(), 5);
    EXPECT_EQ(SaveData::TryCount(), 0);
    EXPECT_TRUE(Game().ShouldSkipMenuAfterWin());
    EXPECT_TRUE(Game().ShouldTryShowInterAfterWin());
    // The popup follows the Won state after a moment.
    sim.RunSeconds(0.6);
    EXPECT_THAT(Popups(), ElementsAre(PopupType::Win));
}

TEST_F(LevelFlow, UnlimitedLifeTimeSparesTheLife) {
    TimedInventoryHelper::AddTimeForTest({TimedInventoryItemType::UnlimitedLife, 600});
    Start(Level({TwoCans()}));
    EXPECT_EQ(SaveData::LifeCount(), 5);
}

TEST_F(LevelFlow, OnlyATapAtTheStageSpendsAMove) {
    Start(Level({TwoCans()}));
    // One tap near the top of the screen and one near the bottom, both off the stage. Miss, by
    // contrast, hits no object either but does count as a shot.
    sim.Tap(Vec2(0.7f, 0.96f) * Screen::Size);
    sim.Tap(Vec2(0.5f, 0.1f) * Screen::Size);
    EXPECT_EQ(Game().GetRemainingMoves(), 10);
    sim.RunSeconds(0.5);
    EXPECT_TRUE(playtest::IsTextVisible("Tap on the items on the table"));
    Miss();
    EXPECT_EQ(Game().GetRemainingMoves(), 9);
}

TEST_F(LevelFlow, AnAttemptIsReportedFromItsStartThroughTheOfferToItsLoss) {
    Start(Level({TwoCans(), Stage({Piece(StoneSquare)})}, 1));
    AwaitUnlock();
    Miss();
    ASSERT_TRUE(Reaches(AttemptState::OfferShown, 2));
    EXPECT_THAT(Popups(), ElementsAre(PopupType::Ego));

    auto& popups = ServiceLocator::Get<PopupController>();
    // Closes the offer and reports the purchase by hand, so no shop or payment takes part.
    popups.Close(*popups.egoPopup);
    Game().OnEgoBought(2);
    sim.RunSeconds(1);
    // Two moves were bought, so the third shot finds none left and the count must stay at 0
    // instead of going below.
    for (int shot = 0; shot < 3; ++shot) Miss();
    EXPECT_EQ(Game().GetRemainingMoves(), 0);
    ASSERT_TRUE(Reaches(AttemptState::OfferShown, 2));
    Game().OnEgoRejected();
    // Rejecting the offer and then quitting must end the attempt once: a single level_fail is
    // expected and one life is gone.
    Game().OnGameQuit();
    EXPECT_EQ(SaveData::LifeCount(), 4);

    // The level index is the player's progress, the real one is the 77 inside the file. Three
    // objects remain, two cans here and the stone of the stage to come.
    const std::string head = R"({"level_index":2,"real_level_index":77,"try_id":"*",)";
    const std::string tail =
        R"("remaining_stage_count":2,"level_collection_name":"prod-14",)"
        R"("level_collection_version":1,"prelevel_boosters_used":"0","remaining_mass":6.0})";
    EXPECT_EQ(Own(Events("level_start").at(0)),
              head + R"("remaining_obj_count":3,"remaining_moves":1,)" + tail);
    // The second offer has ego_index 2, while the failure below has ego_count 1, because one offer
    // was shown twice but bought once.
    EXPECT_EQ(Own(Events("level_ego_show").at(1)),
              head + R"("duration_sec":"*","remaining_obj_count":3,"ego_index":2,)" + tail);
    ASSERT_EQ(Events("level_fail").size(), 1u);
    EXPECT_EQ(Own(Events("level_fail")[0]),
              head + R"("duration_sec":"*","fail_reason":"out_of_moves","remaining_obj_count":3,)" +
                  R"("remaining_moves":0,"ego_count":1,"extra_moves_bought":2,)" + tail);

    Restart();
    EXPECT_EQ(SaveData::TryCount(), 2);
}

TEST_F(LevelFlow, ObjectsThatNeverRestHoldTheLossOffForFifteenSeconds) {
    Start(Level({Stage({Piece(CanCylinder)})}, 1));
    Miss();
    RigidBody& can = *Game().GetLiveObjects()[0]->rb;
    int frames = 0;
    // The condition runs once a frame, so it doubles as the place to spin the can again before it
    // can settle, and to count the frames.
    sim.RunUntil([&] {
        ++frames;
        can.SetAngularVelocity({0, 5, 0});
        return Game().GetState() == AttemptState::OfferShown;
    });
    EXPECT_NEAR(frames * Simulation::FrameSeconds, 15, 0.1);
}

TEST_F(LevelFlow, AStageClearedBehindAPopupIsNotLostWhileThatStaysOpen) {
    Start(Level({Stage({Piece(ObjectType::CanCylinder)})}, 1));
    TapAt({0, 2.5f, 0});
    auto& popups = ServiceLocator::Get<PopupController>();
    // Opened straight after the shot, while the can is still on its way, so the stage is cleared
    // behind the popup. Even a second past the forced loss the attempt must be neither lost nor
    // won.
    popups.Open(PopupType::LevelExit, {{"streakCount", 0}});
    sim.RunSeconds(GameController::OutOfMovesForceFailDelay + 1);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(Game().GetState(), AttemptState::Playing);
}

TEST_F(LevelFlow, StagesFollowEachOtherOnOneBudget) {
    Start(Level({Stage({Piece(JamJarRed)}), TwoCans(), Stage({Piece(Tnt)})}));
    Miss();
    EXPECT_EQ(Game().GetRemainingMoves(), 10) << "the sign holds the level";
    AwaitUnlock();
    TapAt({0, 2.6f, -0.5f});
    sim.RunSeconds(1);
    EXPECT_TRUE(playtest::IsTextVisible("Stage 2/3"));
    AwaitUnlock();
    ASSERT_EQ(ObjectCount(), 2);
    const SceneObject& can = Game().GetLiveObjects()[1]->Object();
    // The second stage's can must be back at its starting place, 2 to the side and half its height
    // above the top.
    EXPECT_LT(glm::distance(can.Position(), Vec3(2, 2.5f, 0)), 0.03f);
    EXPECT_TRUE(can.Name().ends_with(":1"));

    EXPECT_TRUE(playtest::PlayLevel(sim));
    const Json event = Events("level_complete").at(0);
    // Of ten moves the jar took one, the two cans two and the last stage one, which leaves 6. The
    // shot at the sign cost nothing.
    EXPECT_EQ(event["remaining_moves"], 6);
    EXPECT_EQ(event["remaining_stage_count"], 0);
    EXPECT_EQ(event["try_count"], 1);
}

TEST_F(LevelFlow, ALevelWonByTheIntrosShotIsWonOnce) {
    // Changes the saved progress in place, before Start, so that the intro plays when the scene
    // loads.
    SaveData::TutorialProgress().tutorialIntroDone = false;
    Json level = Level({Stage({Piece(JamJarRed)})});
    level["levelIndex"] = 1;
    Start(level, 1);
    ASSERT_TRUE(playtest::PlayLevel(sim));
    for (int tap = 0; tap < 4; ++tap) {
        sim.RunSeconds(0.7);
        sim.Tap(Vec2(TutorialIntro::BallCountHole.x, TutorialIntro::BallCountHole.y) * Screen::Size);
    }

    // Late calls that could each end or revive the attempt. After the win they must change
    // nothing: one payment, one event and one popup.
    Game().CompleteStage();
    Game().Fail();
    Game().OnEgoBought(5);
    EXPECT_TRUE(Game().IsGameplayLocked());
    EXPECT_EQ(SaveData::Coins(), 1020);
    EXPECT_EQ(Events("level_complete").size(), 1u);
    EXPECT_THAT(Popups(), ElementsAre(PopupType::Win));
}

TEST_F(LevelFlow, AStreakIsStakedOnEachAttempt) {
    struct Case {
        bool enabled;
        int level, before, active, afterWin;
    };
    // Level 49 earns no streak and level 50 does. A saved streak of 5 counts as 3 in play and is 3
    // after the win.
    for (const Case c :
         {Case{false, 60, 2, 0, 0}, {true, 49, 0, 0, 0}, {true, 50, 0, 0, 1}, {true, 60, 5, 3, 3}}) {
        Settings::Override(Json{{"streakEnabled", c.enabled}}.dump());
        SaveData::SetStreakCount(c.before);
        Start(Level({TwoCans()}), c.level);
        EXPECT_EQ(Game().GetActiveStreakCount(), c.active) << c.level;
        // With streaks enabled the start sets the saved count to 0 and a win puts it back.
        // Analytics still gets the count from before the start.
        EXPECT_EQ(SaveData::StreakCount(), c.enabled ? 0 : c.before);
        EXPECT_EQ(StreakHelper::GetStreakCountForAnalytics(), c.before);
        Game().CompleteStage();
        EXPECT_EQ(SaveData::StreakCount(), c.afterWin) << c.level;
    }
    // Stakes the streak of 3 left by the last case, and quitting loses it.
    Restart();
    Game().OnGameQuit();
    EXPECT_EQ(StreakHelper::GetStreakCountForAnalytics(), 0);
}

}  // namespace
}  // namespace zb
