#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zb {

struct RoutineState;

/// A frame-stepped routine: a coroutine that runs on the main thread from one wait to the next.
///
/// It does nothing until a component starts it or another routine awaits it, and it is stopped at its
/// current wait when its host's object is deactivated or destroyed. It outlives the call that made it:
/// take its parameters by value, and don't write it as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    // Awaiting a routine runs it to its end; its exception passes to the one that awaits.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept {
            return finished.promise().caller;
        }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

/// The points of a frame at which routines go on.
enum class RoutinePhase { AfterStep, Frame, EndOfFrame };

/// What a routine awaits. Made by the functions below.
class [[nodiscard]] Wait {
public:
    explicit Wait(RoutinePhase phase, std::function<bool()> isOver = {})
        : _phase(phase), _isOver(std::move(isOver)) {}

    bool await_ready() const { return _isOver && _isOver(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const noexcept {}

private:
    RoutinePhase _phase;
    std::function<bool()> _isOver;
};

Wait NextFrame();
/// Until the next physics step has been simulated and its contacts reported.
Wait NextStep();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Scaled game time. Never ends in the frame in which it began.
Wait Seconds(float seconds);
/// Real time, pauses included. Never ends in the frame in which it began.
Wait RealSeconds(float seconds);
/// Checks now, then once a frame. Capture by reference: the routine's own variables outlive the wait.
Wait Until(std::function<bool()> condition);

/// Refers to a started routine without keeping it alive. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Does nothing to a routine that has ended. One that stops itself runs on until its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> _state;
};

}  // namespace zb
