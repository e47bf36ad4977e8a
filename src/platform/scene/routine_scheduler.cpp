#include "platform/scene/routine_scheduler.h"

#include <vector>

#include "platform/core/errors.h"

namespace zb {
namespace {

std::vector<std::shared_ptr<RoutineState>> routines;

}  // namespace

RoutineHandle RoutineScheduler::Start(const Component& host, Routine routine) {
    const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), &host});
    state->root._coroutine.promise().state = state.get();
    state->resumeAt = state->root._coroutine;
    routines.push_back(state);
    Advance(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // Routines started on the way have just had their turn. Those of the frame's end are the exception:
    // their host may be gone before the next frame ends.
    const std::size_t known = routines.size();
    for (std::size_t i = 0; i < (phase == RoutinePhase::EndOfFrame ? routines.size() : known); ++i)
        if (RoutineState& state = *routines[i]; !state.ended && state.phase == phase) Advance(state);
}

void RoutineScheduler::Advance(RoutineState& state) {
    const bool succeeded = Guarded([&] {
        if (state.isOver && !state.isOver()) return;
        state.resumeAt.resume();
        if (!state.root._coroutine.done()) return;
        state.ended = true;
        state.root.await_resume();
    });
    if (!succeeded) state.ended = true;
}

void RoutineScheduler::Stop(const Component& host, const RoutineHandle& routine) {
    if (const auto state = routine._state.lock(); state && state->host == &host) state->ended = true;
}

void RoutineScheduler::StopAll(const Component& host) {
    for (const auto& state : routines)
        if (state->host == &host) state->ended = true;
}

void RoutineScheduler::Sweep() {
    // Freed last: the destructors of a routine's variables may start or stop other routines.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : routines)
        if (state->ended) ended.push_back(std::move(state));
    std::erase(routines, nullptr);
}

}  // namespace zb
