/*
 * Runs each frame in a fixed order: time, scene switch, input, physics, frame handlers, animation,
 * drawing, cleanup. Physics takes the frame's time in equal steps and carries the rest over.
 * Focus, pause and quit reach Lifecycle only when they change something.
 */
#include "platform/engine/engine.h"

#include "platform/animation/clip_player.h"
#include "platform/core/frame_time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scenes.h"
#include "platform/tasks/workers.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_router.h"

namespace zb {

Engine::Engine() : _lastFrameAt(Time::RealSinceStart()) {}

Engine::~Engine() {
    // After a fatal error the game's state is unknown, so none of its handlers runs again.
    if (std::uncaught_exceptions() == 0) Scenes::DestroyEverything();
    Tween::KillAll();
    Workers::StopAll();
    OnShutdown().Invoke();
}

Event<>& Engine::OnShutdown() {
    static Event<> event;
    return event;
}

void Engine::RunFrame(const Action& draw) {
    if (_paused) return;
    const double now = Time::RealSinceStart();
    Time::BeginFrame(now - std::exchange(_lastFrameAt, now));

    Scenes::SwitchIfRequested();
    Input::BeginFrame();
    PointerRouter::Route();
    Lifecycle::RunFirstFrameHandlers();
    RunPhysicsSteps();
    Lifecycle::RunFrameHandlers();
    RoutineScheduler::Resume(RoutinePhase::Frame);
    Tween::AdvanceAll();
    ClipPlayer::AdvanceAll();
    Lifecycle::RunLateFrameHandlers();
    if (draw) draw();
    RoutineScheduler::Resume(RoutinePhase::EndOfFrame);
    // Last, so that drawing and the end-of-frame routines are done before the frame's doomed
    // objects go.
    Lifecycle::DestroyDoomed();
}

void Engine::RunPhysicsSteps() {
    // With a step of 0.02 s, 0.05 s of gathered time runs two steps and leaves 0.01 s, so
    // Interpolate gets 0.5. A short frame may run none.
    for (_unsimulatedTime += Time::DeltaTime(); _unsimulatedTime >= Time::FixedDeltaTime;
         _unsimulatedTime -= Time::FixedDeltaTime) {
        Physics::BeginStep();
        Lifecycle::RunStepHandlers();
        Physics::Simulate();
        RoutineScheduler::Resume(RoutinePhase::AfterStep);
    }
    Physics::Interpolate(static_cast<float>(_unsimulatedTime / Time::FixedDeltaTime));
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) Lifecycle::NotifyFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    // Restarts the measure, so the time spent paused doesn't arrive as one long frame.
    _lastFrameAt = Time::RealSinceStart();
    Lifecycle::NotifyPause(paused);
}

void Engine::Quit() {
    // Set before the handlers run, so a Quit from inside one does nothing.
    if (std::exchange(_hasQuit, true)) return;
    SetFocus(false);
    SetPaused(true);
    Lifecycle::NotifyQuit();
}

}  // namespace zb
