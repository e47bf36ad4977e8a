/*
 * Runs small scenes through sim and checks how components, poses, routines, tweens and events
 * behave when objects are built, hidden or destroyed. The fixture supplies one host and a list of
 * notes that callbacks append to, so the order of the list shows the order of events. Destruction
 * takes effect while frames run, which is why a test that destroys an object runs frames before it
 * looks at the outcome.
 */
#include <gmock/gmock.h>

#include "platform/core/frame_time.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness final : public Component {
public:
    Notes* notes = nullptr;

private:
    // A repeat of the latest note is dropped: step, step, frame becomes step, frame, so the number
    // of steps within a frame doesn't matter.
    void Note(const char* what) {
        if (notes->empty() || notes->back() != what) notes->emplace_back(what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Host final : public Component {};

class Scene : public EngineTest {
protected:
    Notes notes;
    Host& host = SceneObject::Create("Host").Add<Host>();
};

TEST_F(Scene, ComponentLivesInOrderAndSeesItsReferencesWhenCreated) {
    // Add returns before notes is set, so OnCreate has to wait until the whole recipe has run.
    // Called from within Add, it would dereference null.
    const ObjectTemplate recipe{"Witness", [&](SceneObject& root) { root.Add<Witness>().notes = &notes; }};
    const Handle object = recipe.Instantiate();
    object->Destroy();
    EXPECT_TRUE(object);

    sim.GetClock().Advance(Time::FixedDeltaTime);
    sim.RunFrames();
    EXPECT_THAT(notes,
                ElementsAre("create", "enable", "first", "step", "frame", "late", "disable", "destroy"));
    EXPECT_FALSE(object);

    // The newcomer may take the freed slot, and the old handle must still throw instead of
    // reaching it.
    SceneObject::Create("Heir of the slot");
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(Scene, ComponentThatIsBuiltInactiveWaitsForItsFirstActivation) {
    SceneObject& object = ObjectTemplate{
        "Hidden", [&](SceneObject& root) {
            root.CreateChild("Part").Add<Witness>().notes = &notes;
            root.SetActive(false);
        }}.Instantiate();
    sim.RunFrames(3);
    EXPECT_TRUE(notes.empty());
    // Creation and enabling happen within SetActive itself, with no frame between the two calls,
    // so nothing from "first" onwards is noted.
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_THAT(notes, ElementsAre("create", "enable", "disable"));
    object.Destroy();
    sim.RunFrames();
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f);
}

TEST_F(Scene, ChildFollowsItsParentUnlessItOwnsItsPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = parent.CreateChild("Child");
    // The parent's quarter turn about y takes z to x and its scale doubles the length, so (0, 0,
    // 1) lands at (2, 0, 0).
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {2, 0, 0});

    child.SetOwnsWorldPose(true);
    parent.SetPosition({0, 4, 0});
    ExpectNear(child.Position(), {2, 0, 0});
    // The world offset from the parent is (2, -4, 0); turned back it is (0, -4, 2), and halved (0,
    // -2, 1).
    ExpectNear(child.LocalPosition(), {0, -2, 1});

    child.SetOwnsWorldPose(false);
    parent.SetPosition({0, 5, 0});
    // The parent rose by 1 and took the child along to y = 1. Detaching keeps the world pose, so
    // the inherited scale of 2 becomes the child's own.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {2, 1, 0});
    ExpectNear(child.LocalScale(), Vec3(2));
    ExpectNear(EulerAngles(Euler(20, -130, 75)), {20, -130, 75});
}

Routine WaitThenThrow(Notes* notes) {
    co_await Seconds(0.5f);
    notes->emplace_back("inner");
    throw std::runtime_error("broken");
}

Routine Outer(Notes* notes) {
    notes->emplace_back("begun");
    co_await NextStep();
    co_await WaitThenThrow(notes);
    notes->emplace_back("never");
}

TEST_F(Scene, ExceptionInANestedRoutineEndsTheWholeRoutineAndNothingElse) {
    const RoutineHandle routine = host.StartRoutine(Outer(&notes));
    sim.RunSeconds(0.45);
    EXPECT_THAT(notes, ElementsAre("begun"));
    log.ExpectExceptions(1);
    sim.RunSeconds(0.2);
    EXPECT_THAT(notes, ElementsAre("begun", "inner"));
    EXPECT_FALSE(routine.IsRunning());
}

Routine CountFrames(int* calls) {
    for (;; ++*calls) co_await NextFrame();
}

TEST_F(Scene, ObjectThatDestroysItselfInACallbackTakesItsRoutineTweenAndListenerAlong) {
    int calls = 0;
    Event<> event;
    event.Add(host, [&] { ++calls; });
    const RoutineHandle routine = host.StartRoutine(CountFrames(&calls));
    const Tween tween = Tween::Progress(host, 5, [&](float) {
        ++calls;
        host.Object().Destroy();
    });
    sim.RunFrames();
    EXPECT_FALSE(routine.IsRunning() || tween.IsActive());

    calls = 0;
    // These take over the slots and the memory of what has gone.
    SceneObject::Create("Successor").Add<Host>();
    event.Invoke();
    sim.RunFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Scene, RoutineStopsForGoodWhenItsHostIsHidden) {
    // The routine runs up to its first wait inside StartRoutine, so "begun" is there before the
    // host is hidden.
    host.StartRoutine(Outer(&notes));
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    sim.RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("begun"));
}

Routine NoteAfter(Wait wait, Notes* notes, const char* note) {
    co_await wait;
    notes->emplace_back(note);
}

TEST_F(Scene, PauseCountsForRealTimeButNotForGameTime) {
    host.StartRoutine(NoteAfter(Seconds(5), &notes, "game"));
    host.StartRoutine(NoteAfter(RealSeconds(5), &notes, "real"));
    sim.Background(60);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_LT(Time::UnscaledNow(), 1);
}

TEST_F(Scene, ListenersMayChangeTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    ListenerId second{};
    event->Add([&] {
        notes.emplace_back("first");
        event->Remove(second);
        event->Add([&] { notes.emplace_back("added"); });
    });
    second = event->Add([&] { notes.emplace_back("removed"); });
    event->Add(host, [&] { notes.emplace_back("owner is gone"); });
    // The last listener destroys the event, and itself with it, while Invoke is still running, so
    // Invoke may not touch the event's memory afterwards.
    event->Add([&] { event.reset(); });
    host.Object().Destroy();
    sim.RunFrames();

    event->Invoke();
    EXPECT_THAT(notes, ElementsAre("first"));
}

}  // namespace
}  // namespace zb
