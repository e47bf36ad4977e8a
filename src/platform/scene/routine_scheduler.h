#pragma once

#include "platform/scene/routine.h"

namespace zb {

class Component;

/// One started routine, with the routines that it is awaiting.
struct RoutineState {
    Routine root;
    const Component* host;
    std::coroutine_handle<> resumeAt = {};
    RoutinePhase phase = RoutinePhase::Frame;
    std::function<bool()> isOver = {};
    bool ended = false;
};

/// Owns the started routines and resumes them, oldest first.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    static RoutineHandle Start(const Component& host, Routine routine);
    static void Resume(RoutinePhase phase);
    static void Stop(const Component& host, const RoutineHandle& routine);
    static void StopAll(const Component& host);
    /// Frees the routines that have ended. Not while one is running.
    static void Sweep();

private:
    static void Advance(RoutineState& state);
};

}  // namespace zb
