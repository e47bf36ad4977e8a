/*
 * Plays the real game in the simulation and checks when its animations start sounds and haptics.
 * Sounds are sampled frame by frame into a map that the cart test then reads, while haptics are
 * counted from the log, so they need no sampling. Frames run by a script are not sampled; a sound
 * that matters has to be caught by listening right after the script.
 */
#include <map>

#include "app/launch.h"
#include "foundation/scene_flow/scene_handler.h"
#include "game_loop_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/frame_time.h"

namespace zb {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;

/// The game as it is played, with an ear on the sounds that its animations start.
class AnimationFeedback : public GameLoopTest {
protected:
    struct Heard {
        double at;
        std::string scene;
        bool loading;
    };

    /// Runs the game, noting when each clip is first heard, in which scene, and whether the loading screen
    /// was up.
    void Listen(double seconds) {
        for (int frame = 0; frame < seconds / Simulation::FrameSeconds; ++frame) {
            sim.RunFrames();
            // Keyed by clip name, and try_emplace leaves an existing entry alone, so a clip that
            // plays for many frames keeps the time and scene of its first one.
            for (const AudioSource* source : Scenes::FindAll<AudioSource>())
                if (source->IsPlaying())
                    heard.try_emplace(source->clip->Name(),
                                      Heard{Time::Now(), Scenes::CurrentName(), SceneHandler::IsInLoading()});
        }
    }
    int Felt(std::string_view preset) const {
        return log.Count(LogLevel::Info, fmt::format("[Haptics] {}", preset));
    }

    std::map<std::string, Heard> heard;
};

TEST_F(AnimationFeedback, TheCartIsHeardRollingInWithTheMenuAndAwayWhenThePlayerLeavesIt) {
    SaveData::SetLevel(25);
    LaunchGame();
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
    const double opened = Time::Now();
    Listen(2);
    ASSERT_THAT(heard, Contains(Key("sfx/cart_arrive_1")));
    EXPECT_NEAR(heard["sfx/cart_arrive_1"].at - opened, 0.25, 0.05);
    EXPECT_THAT(heard, Not(Contains(Key("sfx/cart_depart_1"))));

    Play("tap PlayButton\n wait 0.5");
    EXPECT_THAT(heard, Not(Contains(Key("sfx/cart_depart_1"))));
    Play("tap Play");
    const double left = Time::Now();
    Listen(1.5);
    ASSERT_THAT(heard, Contains(Key("sfx/cart_depart_1")));
    const Heard& departure = heard["sfx/cart_depart_1"];
    // The departure has to start with the tap, while the menu is still the current scene and the
    // loading screen is already up.
    EXPECT_LT(departure.at - left, 0.05);
    EXPECT_EQ(departure.scene, "Menu");
    EXPECT_TRUE(departure.loading);
}

TEST_F(AnimationFeedback, ATabIsFeltWhenTappedASuccessAndAFailureWhereTheirAnimationsLand) {
    LaunchToMenu(25);
    EXPECT_EQ(Felt("Selection"), 0) << "The menu opens on its home page by itself.";
    Play("tap ShopTab\n wait 0.5\n tap ShopTab\n wait 0.5");
    EXPECT_EQ(Felt("Selection"), 1) << "The tab that is already selected does nothing.";
    Play("tap HomeTab\n wait 0.5");
    EXPECT_EQ(Felt("Selection"), 2);

    EnterLevel();
    WinLevel();
    // WinLevel returns the moment the popup opens, without settling, so these two steps look 0.2 s
    // and 0.4 s into its animation. AwaitPopups would add half a second and miss the first.
    sim.RunSeconds(0.2);
    EXPECT_EQ(Felt("Success"), 0);  // The trophy is still growing.
    sim.RunSeconds(0.2);
    EXPECT_EQ(Felt("Success"), 1);

    AwaitMenu();
    EnterLevel();
    LoseLevel();
    EXPECT_EQ(Felt("Failure"), 1);
    EXPECT_EQ(Felt("Success"), 1);
}

}  // namespace
}  // namespace zb
