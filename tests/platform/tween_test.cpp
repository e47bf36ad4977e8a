/*
 * Steps simulated time and compares an object's scale and rotation with values worked out by hand,
 * for single tweens, sequences, loops and animator states. All tests share one target that starts
 * at scale 1. Easing is set to linear wherever a value is read midway.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zb {
namespace {

class Tweens : public EngineTest {
protected:
    float Size() const { return object.LocalScale().x; }

    SceneObject& object = SceneObject::Create("Target");
};

TEST_F(Tweens, StartValueIsReadAfterTheDelayAndTheEndIsExact) {
    int completions = 0;
    Tween::Scale(object, 5, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    sim.RunSeconds(0.25);
    object.SetLocalScale(3);
    // One second has passed, half of it delay, so the tween is halfway from 3 to 5. A start value
    // read at creation would give 3.
    sim.RunSeconds(0.75);
    EXPECT_NEAR(Size(), 4, 0.01f);
    sim.RunSeconds(1);
    EXPECT_EQ(Size(), 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KilledTweenStaysWhereItIsAndOneWithoutATargetNeverCompletes) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    const Tween orphan = Tween::Scale(doomed, 2, 0.1f).OnComplete([] { FAIL(); });
    doomed.Destroy();
    Tween::Scale(object, 3, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    sim.RunSeconds(0.5);
    EXPECT_FALSE(orphan.IsActive());
    // Killing freezes the scale at 2, halfway from 1 to 3, and must not count as completing.
    Tween::KillAll();
    sim.RunSeconds(1);
    EXPECT_NEAR(Size(), 2, 0.01f);
}

TEST_F(Tweens, SequenceKeepsItsOrderWithinOneLongFrame) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(Size()); };
    Sequence(object)
        .Append(Tween::Scale(object, 2, 0.02f))
        .AppendCallback(look)
        .Append(Tween::ScaleBy(object, Vec3(1), 0.02f))
        .Join(Tween::ScaleBy(object, Vec3(4), 0.01f))
        .AppendCallback(look)
        .InsertCallback(0, [&] { seen.push_back(-1); });
    // The whole sequence lasts 0.04 seconds, so this one frame spans it all. The callbacks must
    // still see each stage: -1 at the start, then 2, then 2 + 1 + 4 = 7.
    sim.GetClock().Advance(1);
    sim.RunFrames();
    EXPECT_THAT(seen, testing::ElementsAre(-1, 2, 7));
}

TEST_F(Tweens, LoopsGoBackOrBuildOnThePassBefore) {
    Tween::Scale(object, 3, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    Sequence(object)
        .AppendInterval(0.4f)
        .Append(Tween::RotateBy(object, axis::Forward, 30, 0.1f))
        .SetLoops(Tween::Forever);
    sim.RunSeconds(1.75);
    // The second pass runs back from 3 and is three quarters done: 3 - 1.5 = 1.5. The sequence has
    // finished three passes of 0.5 seconds, each adding 30 degrees, and is in the interval of its
    // fourth.
    EXPECT_NEAR(Size(), 1.5f, 0.01f);
    EXPECT_NEAR(EulerAngles(object.Rotation()).z, 90, 0.01f);
}

TEST_F(Tweens, StateEndsOnItsLastPoseAndGivesWayToTheNext) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Rest", {});
    animator.AddState("Grow", {0.2f, [](SceneObject& o, float t) { o.SetLocalScale(1 + t); }}, "Rest");
    animator.Play("Grow");
    // Animator states aren't tweens and must survive this.
    Tween::KillAll();
    sim.RunSeconds(0.3);
    EXPECT_EQ(Size(), 2);
    EXPECT_EQ(animator.CurrentClip(), "Rest");
}

TEST_F(Tweens, StateThatIsEnteredFromALastPoseIsNotSkipped) {
    auto& animator = object.Add<Animator>();
    const auto leaveAtTheEnd = [&](SceneObject&, float t) {
        // Changes state from inside the last pose. If the animator then applied the end of
        // "Arrive" to the new state, it would follow Leave's successor straight back to "Arrive".
        if (t == 1) animator.Play("Leave");
    };
    animator.AddState("Arrive", {0.2f, leaveAtTheEnd});
    animator.AddState("Leave", {1}, "Arrive");
    animator.Play("Arrive");
    sim.RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentClip(), "Leave");
}

}  // namespace
}  // namespace zb
