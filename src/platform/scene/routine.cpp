/*
 * Supplies the waits and the hand-over between nested routines. A started routine and those it
 * awaits share one RoutineState; a wait stores there which coroutine goes on, in which phase and
 * on what condition, for the scheduler to read.
 */
#include "platform/scene/routine.h"

#include "platform/core/frame_time.h"
#include "platform/scene/routine_scheduler.h"

namespace zb {
namespace {

template <double (*Now)()>
Wait WaitOn(float seconds) {
    // The frame test counts even for zero seconds: a wait begun in frame 7 ends in frame 8 at the
    // earliest, which is what NextFrame relies on.
    return Until([end = Now() + seconds, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && Now() >= end;
    });
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const noexcept {
    _coroutine.promise().caller = caller;
    _coroutine.promise().state = caller.promise().state;
    // Returning the handle runs the awaited routine at once; its final suspend goes back to
    // `caller`.
    return _coroutine;
}

void Routine::await_resume() const {
    if (const auto& error = _coroutine.promise().error) std::rethrow_exception(error);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineState& state = *waiting.promise().state;
    // The innermost routine goes on after the wait, not the root.
    state.resumeAt = waiting;
    state.phase = _phase;
    state.isOver = std::move(_isOver);
}

Wait NextFrame() { return Seconds(0); }
Wait NextStep() { return Wait(RoutinePhase::AfterStep); }
Wait EndOfFrame() { return Wait(RoutinePhase::EndOfFrame); }
Wait Seconds(float seconds) { return WaitOn<Time::Now>(seconds); }
Wait RealSeconds(float seconds) { return WaitOn<Time::RealSinceStart>(seconds); }
Wait Until(std::function<bool()> condition) { return Wait(RoutinePhase::Frame, std::move(condition)); }

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
}

}  // namespace zb
