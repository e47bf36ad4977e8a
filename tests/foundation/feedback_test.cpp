/*
 * Checks how sounds and vibrations are limited when the game asks for many at once. The sound
 * tests launch the game and read the playing clips from the scene's audio sources; the vibration
 * tests put a mock in place of the motor and count its calls. The limits work in windows of
 * simulated time, so the frames and seconds run between requests are part of each case.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/world/object_mass_maps.h"
#include "platform/audio/audio_source.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::SizeIs;

class Sound : public EngineTest {
protected:
    // The audio helper comes from the service locator, so the game has to be launched before a
    // test asks for it.
    Sound() {
        LaunchGame("");
        sim.RunFrames();
    }

    static AudioHelper& Audio() { return ServiceLocator::Get<AudioHelper>(); }
    static void Play(AudioType type, int times) {
        while (times-- > 0) Audio().PlaySfx(type);
    }
    // Gives one name for each busy source, so a clip that sounds twice is listed twice.
    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>())
            if (source->IsPlaying()) clips.push_back(source->clip->Name());
        return clips;
    }
};

TEST_F(Sound, ThreeOfAKindStartInAWindowThatDoesNotSlide) {
    // This Win opens the window. Five frames later only two of five more pass, making 3. Lose has
    // its own count and makes 4. Two frames on, the first window is over and one more Win makes 5;
    // had the later requests extended the window, it would still be 4.
    Play(AudioType::Win, 1);
    sim.RunFrames(5);
    Play(AudioType::Win, 5);
    EXPECT_THAT(Playing(), SizeIs(3));
    Play(AudioType::Lose, 1);
    sim.RunFrames(2);
    Play(AudioType::Win, 1);
    EXPECT_THAT(Playing(), SizeIs(5));
}

TEST_F(Sound, EveryKindSoundsAndThePoolGrowsOnlyWhenAllAreBusy) {
    const auto playEveryKind = [] {
        // Takes RocketHit as the last kind, so a kind added after it would not be covered. The two
        // music kinds are left out, and the 26 expected below is the number of the others.
        for (int kind = 0; kind <= static_cast<int>(AudioType::RocketHit); ++kind)
            if (AudioType{kind} != AudioType::MenuMusic && AudioType{kind} != AudioType::GameplayMusic)
                Play(AudioType{kind}, 1);
    };
    playEveryKind();
    EXPECT_THAT(Playing(), SizeIs(26));
    const auto sources = Scenes::FindAll<AudioSource>().size();

    // Long enough for the effects to end and free their sources, which the second round must
    // reuse.
    sim.RunSeconds(4);
    EXPECT_THAT(Playing(), IsEmpty());
    playEveryKind();
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), sources);
}

TEST_F(Sound, MusicFollowsTheSceneAndEachSwitchSilencesOnlyItsOwn) {
    Scenes::Register("Menu", [] {});
    Scenes::Register("Gameplay", [] {});
    SceneHandler::LoadScene(SceneType::Menu);
    Play(AudioType::Win, 1);
    Audio().DisableSfx();
    Play(AudioType::Lose, 1);
    sim.RunSeconds(120);
    EXPECT_THAT(Playing(), ElementsAre("music/menu"));

    SceneHandler::LoadScene(SceneType::Gameplay);
    // The old music stops with the switch itself, and the new music is heard only after a short
    // gap.
    EXPECT_THAT(Playing(), IsEmpty());
    sim.RunSeconds(1.1);
    EXPECT_THAT(Playing(), ElementsAre("music/gameplay"));

    SaveData::SetMusicOn(false);
    Audio().EnableSfx();
    SceneHandler::LoadScene(SceneType::Menu);
    Play(AudioType::Win, 1);
    EXPECT_THAT(Playing(), ElementsAre("sfx/win_1"));
}

// Initialize does nothing and is not counted; the two kinds of pulse are. A call whose arguments
// match no expectation fails the test, so HapticType::None and the value 10 must not reach the
// motor.
struct MockHaptics final : Haptics {
    void Initialize() override {}
    MOCK_METHOD(void, PlayPreset, (HapticPreset), (override));
    MOCK_METHOD(void, PlayEmphasis, (float, float), (override));
};

class Vibration : public EngineTest {
protected:
    Vibration() { Haptics::Install(std::make_unique<MockHaptics>()); }
    ~Vibration() override { Haptics::Install(nullptr); }

    // The cast holds only while the mock from the constructor is installed.
    static MockHaptics& Motor() { return static_cast<MockHaptics&>(Haptics::Current()); }
};

TEST_F(Vibration, EachWindowLetsTwoPulsesPassAndNothingCountsWhileItIsOff) {
    const auto askForEverything = [] {
        for (int i = 0; i < 3; ++i) {
            for (const auto type :
                 {HapticType::None, HapticType::Selection, HapticType::Soft, HapticType{10}})
                HapticManager::Play(type);
            HapticManager::PlayCustom();
            HapticManager::PlayEmphasis(0.3f, 0.3f);
        }
    };
    // Of the five rounds below, the one before Init, the one 0.2 s into the window and the one
    // after Disable give nothing. The other two let each preset through twice, which makes 4.
    // PlayCustom and PlayEmphasis share one allowance, so each gets a single pulse per window.
    EXPECT_CALL(Motor(), PlayPreset(HapticPreset::Selection)).Times(4);
    EXPECT_CALL(Motor(), PlayPreset(HapticPreset::Soft)).Times(4);
    EXPECT_CALL(Motor(), PlayEmphasis(1.0f, 0.7f)).Times(2);
    EXPECT_CALL(Motor(), PlayEmphasis(0.3f, 0.3f)).Times(2);

    askForEverything();
    HapticManager::Init();
    askForEverything();
    sim.RunSeconds(0.2);
    askForEverything();
    sim.RunSeconds(0.1);
    askForEverything();
    // Lets the window run out, so that the silence afterwards is due to Disable and not to the
    // limit.
    sim.RunSeconds(1);
    HapticManager::Disable();
    askForEverything();
}

TEST_F(Vibration, ABreakHasItsOwnWindowAndGrowsWithTheMass) {
    // The break below passes 2.5 and must use the mass for 2. The assertion makes sure that the
    // mass for 3 differs, as otherwise rounding up would go unnoticed.
    const float mass = ObjectMassMaps::GetNormalizedMass(ObjectType{21}, 2);
    ASSERT_NE(mass, ObjectMassMaps::GetNormalizedMass(ObjectType{21}, 3));
    EXPECT_CALL(Motor(), PlayEmphasis(1.0f, 1.0f)).Times(2);
    EXPECT_CALL(Motor(), PlayEmphasis(FloatEq(0.5f + 0.5f * mass), FloatEq(0.4f + 0.3f * mass))).Times(2);

    HapticManager::Init();
    for (int i = 0; i < 3; ++i) {
        HapticManager::PlayEmphasis(1, 1);
        HapticManager::PlayObjectBreak(ObjectType{21}, 2.5f);
    }
}

}  // namespace
}  // namespace zb
