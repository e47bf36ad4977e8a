/*
 * Follows a kit button from pointer to feedback: simulated presses go in, and listener calls,
 * haptic pulses, clips and sound are checked. Listeners and haptics write to one shared list, so
 * its order shows which came first.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/sound/audio_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle = Screen::Size / 2.0f;

class NotedHaptics final : public Haptics {
public:
    explicit NotedHaptics(std::vector<std::string>& notes) : _notes(notes) {}

    void Initialize() override {}
    void PlayPreset(HapticPreset) override { _notes.push_back("preset"); }
    void PlayEmphasis(float amplitude, float frequency) override {
        _notes.push_back(fmt::format("pulse {} {}", amplitude, frequency));
    }

private:
    // The fixture's own list, not a copy, so pulses fall between the listeners' notes in the order
    // they happen.
    std::vector<std::string>& _notes;
};

/// One kit button in the middle of the screen, noting all that it does.
class Buttons : public EngineTest {
protected:
    void SetUp() override {
        LaunchGame("");
        Haptics::Install(std::make_unique<NotedHaptics>(notes));
        HapticManager::Init();
        {
            BuildScope building;
            const auto parts =
                kit::RoundButton(Canvas::Create("Canvas", 0), "Small", "info", {}, kit::Hue::Blue, 60);
            button = parts;
            face = parts.face.Object();
        }
        button->OnClickDown.Add([this] { notes.push_back("down"); });
        button->OnClickUp.Add([this] { notes.push_back("up"); });
        button->OnClick.Add([this] { notes.push_back("click"); });
        sim.RunFrames(2);
    }

    std::string Clip() const { return button->Object().Get<ClipPlayer>().CurrentClip(); }
    // Asks every audio source in the scenes, so a sound from elsewhere would count as the
    // button's.
    static bool IsSounding() {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }

    std::vector<std::string> notes;
    Handle<VuskButton> button;
    Handle<SceneObject> face;
};

TEST_F(Buttons, ATapSquashesThenRunsListenersThenGivesOnePulseAndASound) {
    button->hapticTypeOnClick = HapticType::Heavy;
    const Vec2 nearMiss = Middle + Vec2(60, 0);  // Off the picture, but within a finger's width.
    sim.Press(nearMiss);
    sim.RunSeconds(0.2);
    EXPECT_EQ(Clip(), "Selected");
    EXPECT_LT(face->LocalScale().y, 0.95f);

    sim.Release(nearMiss);
    // Heavy comes out as amplitude 0.35 and frequency 0.2, and only after the click listeners have
    // run.
    EXPECT_THAT(notes, ElementsAre("down", "up", "click", "pulse 0.35 0.2"));
    EXPECT_TRUE(IsSounding());
    sim.RunSeconds(0.5);
    EXPECT_NEAR(face->LocalScale().y, 1, 0.001);
}

TEST_F(Buttons, DraggingOffGivesNoClick) {
    sim.Press(Middle);
    sim.Release(Middle + Vec2(400, 0));
    // The release is still told to the button when it happens elsewhere; just the click is
    // withheld.
    EXPECT_THAT(notes, ElementsAre("down", "up"));
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_FALSE(IsSounding());
}

TEST_F(Buttons, OneThatIsNotInteractableIgnoresThePointerEvenAfterBeingShownAgain) {
    button->SetInteractable(false);
    // Hiding and showing must not bring back the Idle clip or the button's response.
    button->Object().SetActive(false);
    button->Object().SetActive(true);
    sim.Tap(Middle);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Clip(), "Disabled");
    EXPECT_FALSE(IsSounding());
}

TEST_F(Buttons, ListenersRunFirstSoATogglesOwnClickFollowsTheNewSetting) {
    auto& audio = ServiceLocator::Get<AudioHelper>();
    // Keeps pulses out of the notes, leaving sound as the only feedback.
    button->hapticTypeOnClick = HapticType::None;

    // The listener runs before the button decides on its sound, so the tap that turns effects off
    // is itself silent, and the one that turns them on is heard.
    button->Bind(audio, &AudioHelper::DisableSfx);
    sim.Tap(Middle);
    EXPECT_FALSE(IsSounding());

    button->Bind(audio, &AudioHelper::EnableSfx);
    sim.Tap(Middle);
    EXPECT_TRUE(IsSounding());
    // No click is noted, as Bind took the place of the listener that SetUp gave OnClick.
    EXPECT_THAT(notes, ElementsAre("down", "up", "down", "up"));
}

}  // namespace
}  // namespace zb
