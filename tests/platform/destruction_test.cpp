/*
 * Destroys an object from inside each kind of callback that it has running, or from outside, and
 * checks that nothing of it is called afterwards. Busy sends its routine, tween, listener and
 * contact notices through Called, which counts them and destroys the object on the chosen kind.
 * The counter belongs to the test, so it can still be read when the component is gone.
 */
#include "platform/physics/collision.h"
#include "platform/tween/tween.h"
#include "support/engine_test.h"

namespace zb {
namespace {

enum class Callback { Outside, Routine, Tween, Listener, Contact };

/// Has one of everything running, and destroys its own object from one of them.
class Busy final : public Component {
public:
    Busy(Event<>& tick, Callback fatal, int& calls) : _tick(tick), _fatal(fatal), _calls(calls) {}

private:
    void OnFirstFrame() override {
        StartRoutine(Loop());
        Tween::Progress(*this, 0.1f, [this](float) { Called(Callback::Tween); }).SetLoops(Tween::Forever);
        _tick.Add(*this, [this] { Called(Callback::Listener); });
    }
    void OnCollisionStay(const Collision&) override {
        _isTouching = true;
        Called(Callback::Contact);
    }

    Routine Loop() {
        // The vector lives in the coroutine's frame, so ending the routine in the middle of a wait
        // has something to release.
        for (const std::vector<int> heldAcrossWaits(100);; Called(Callback::Routine)) co_await NextFrame();
    }
    void Called(Callback callback) {
        // Destruction waits for the first contact, so that contact notices are under way too,
        // whichever callback is fatal. Outside is never passed here, which leaves that case to the
        // test.
        if (_isTouching && callback == _fatal) Object().Destroy();
        ++_calls;
    }

    Event<>& _tick;
    Callback _fatal;
    int& _calls;
    bool _isTouching = false;
};

using Destruction = EngineTest;

TEST_F(Destruction, EndsEverythingThatAnObjectHadRunning) {
    SceneObject::Create("Floor").Add<BoxCollider>();
    using enum Callback;
    for (const Callback fatal : {Outside, Routine, Tween, Listener, Contact}) {
        Event<> tick;
        int calls = 0;
        const auto run = [&] {
            for (int frame = 0; frame < 12; ++frame) {
                tick.Invoke();
                sim.RunFrames();
            }
        };
        const Handle object = SceneObject::Create("Busy");
        object->SetPosition(axis::Up);
        object->Add<RigidBody>();
        object->Add<BoxCollider>();
        object->Add<Busy>(tick, fatal, calls);
        run();
        if (fatal == Outside) object->Destroy();
        sim.RunFrames();
        EXPECT_FALSE(object);

        // Counting starts anew after the destruction, so a single leftover call fails the test.
        calls = 0;
        run();
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
}  // namespace zb
