/*
 * Checks when the events of an animation clip fire and what keeps them from firing. Note builds an
 * event that writes its name and the game time into heard, and Do builds one that runs an action.
 * PlayerOf puts such events into a clip of one second and starts it. The tests then advance the
 * simulation, sometimes by one long frame that passes several events at once, and compare the
 * names in the order they came.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/core/frame_time.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A clip of one second whose events write their names, and the game time at which they came, down.
class ClipEvents : public EngineTest {
protected:
    AnimationEvent Note(std::string name, float time) {
        // The name is copied into the event, but heard is reached through the fixture, which must
        // outlive the clip.
        return {time, [this, name](SceneObject&) { heard.emplace_back(name, Time::Now()); }};
    }
    AnimationEvent Do(float time, std::function<void()> action) {
        return {time, [action = std::move(action)](SceneObject&) { action(); }};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : heard) names.push_back(name);
        return names;
    }
    ClipPlayer& PlayerOf(std::vector<AnimationEvent> events, bool loops = false) {
        auto& player = object.Add<ClipPlayer>();
        player.AddClip("Clip", {1, {}, loops, std::move(events)});
        player.Play("Clip");
        return player;
    }
    /// One frame of `seconds` of game time, as a long frame (up to the cap) gives.
    void LongFrame(double seconds) {
        // The clock jumps before the single frame runs, so all events in the skipped time fall
        // into that one frame.
        sim.GetClock().Advance(seconds);
        sim.RunFrames();
    }

    SceneObject& object = SceneObject::Create("Animated");
    std::vector<std::pair<std::string, double>> heard;
};

TEST_F(ClipEvents, EachFiresOnceInTheFrameThatPassesItsMomentInOrderOfTime) {
    const double start = Time::Now();
    PlayerOf(
        {Note("end", 1), Note("late", 0.5f), Note("start", 0), Note("early", 0.21f), Note("next", 0.22f)});
    sim.RunSeconds(0.2);
    EXPECT_THAT(Names(), ElementsAre("start"));
    // Starts at about 0.2 s, just before the events at 0.21 and 0.22.
    LongFrame(0.1);  // Jumps over two.
    EXPECT_THAT(Names(), ElementsAre("start", "early", "next"));
    sim.RunSeconds(2);
    ASSERT_THAT(Names(), ElementsAre("start", "early", "next", "late", "end"));
    for (const auto& [name, time] : heard) {
        // The early event is held to 0.22 like the next one, since the same long frame fires both.
        const float moment = name == "end" ? 1 : name == "late" ? 0.5f : name == "start" ? 0 : 0.22f;
        // No event may come before its moment, apart from float rounding, and the next check
        // allows it to be at most 0.1 s late.
        EXPECT_GE(time - start, moment - 1e-4) << name;
        EXPECT_LT(time - start, moment + 0.1) << name;
    }
}

TEST_F(ClipEvents, ALoopFiresEveryLapAndAFreshStartFiresAgain) {
    auto& player = PlayerOf({Note("lap", 0.5f)}, true);
    sim.RunSeconds(3.2);
    // The laps pass 0.5, 1.5 and 2.5 s; the fourth event would be due at 3.5.
    EXPECT_EQ(heard.size(), 3);
    player.Play("Clip");
    sim.RunSeconds(0.3);
    // Started over after 0.3 s, before the event was due. The 0.6 s that follow pass 0.5 once,
    // which makes four in all.
    player.Play("Clip");
    sim.RunSeconds(0.6);
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(ClipEvents, NoneFiresOnceTheClipIsStoppedReplacedDisabledOrGone) {
    // Each case ends the clip in its own way from inside one of the clip's own events, while the
    // player is still busy firing them.
    const std::pair<const char*, std::function<void(ClipPlayer&)>> cases[] = {
        {"stopped", [](ClipPlayer& player) { player.Stop(); }},
        {"replaced", [](ClipPlayer& player) { player.Play("Other"); }},
        {"disabled", [](ClipPlayer& player) { player.SetEnabled(false); }},
        {"deactivated", [](ClipPlayer& player) { player.Object().SetActive(false); }},
    };
    for (const auto& [name, end] : cases) {
        heard.clear();
        auto& player = object.Add<ClipPlayer>();
        player.AddClip(
            "Clip",
            {1, {}, false, {Note("first", 0.2f), Do(0.25f, [&] { end(player); }), Note("cut", 0.28f)}});
        player.AddClip("Other", {5});
        player.Play("Clip");
        sim.RunSeconds(0.15);
        // Runs from about 0.15 s past the first event at 0.2, so a long frame is under way as the
        // end draws near.
        LongFrame(0.1);
        sim.RunSeconds(2);
        EXPECT_THAT(Names(), ElementsAre("first")) << name;
        player.Destroy();
        // One case switches the whole object off, and the next needs it active for its own player.
        object.SetActive(true);
        sim.RunFrames();
    }

    heard.clear();
    SceneObject& doomed = SceneObject::Create("Doomed");
    auto& player = doomed.Add<ClipPlayer>();
    player.AddClip("Clip", {1, {}, false, {Note("after its end", 0.5f)}});
    player.Play("Clip");
    sim.RunSeconds(0.3);
    // Destroyed at 0.3 s, before the event at 0.5. Nothing may be heard from a clip whose object
    // is gone.
    doomed.Destroy();
    sim.RunSeconds(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ClipEvents, AFaultyEventEndsOnlyItselfAndAStateMovesOnAfterItsLastEvent) {
    // The exception thrown below is announced beforehand, as it is meant to be reported without
    // failing the test.
    log.ExpectExceptions(1);
    auto& animator = object.Add<Animator>();
    animator.AddState("Rest", {});
    // The first event throws at 0.1 s, and the second sits exactly at the clip's end of 0.3 s. It
    // must still fire before the state moves on to Rest, or the landing would be lost.
    animator.AddState(
        "Land",
        {0.3f,
         {},
         false,
         {Do(0.1f, [] { throw std::runtime_error("The motor is gone"); }), Note("landed", 0.3f)}},
        "Rest");
    animator.Play("Land");
    sim.RunSeconds(1);
    EXPECT_THAT(Names(), ElementsAre("landed"));
    EXPECT_EQ(animator.CurrentClip(), "Rest");
}

}  // namespace
}  // namespace zb
