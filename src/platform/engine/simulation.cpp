/*
 * Steps an engine by hand on a simulated clock. RunFrames advances the clock by one frame's time
 * and then runs the frame, and the taps and waits all go through it. The clock is declared before
 * the engine, so it is installed before the engine starts and outlasts it.
 */
#include "platform/engine/simulation.h"

#include <chrono>
#include <thread>

#include "platform/core/background_work.h"
#include "platform/core/random.h"
#include "platform/input/input.h"

namespace zb {
namespace {

// 0.5 s gives 30 frames, and 0.001 s rounds to none.
int FramesIn(double seconds) { return RoundToInt(seconds / Simulation::FrameSeconds); }

}  // namespace

Simulation::InstalledClock::InstalledClock() : clock(Clock::Current().UnixMilliseconds()) {
    Clock::Install(&clock);
}

Simulation::InstalledClock::~InstalledClock() { Clock::Install(nullptr); }

Simulation::Simulation(std::uint64_t seed) { Random() = RandomStream(seed); }

void Simulation::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (BackgroundWork::InFlight())
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        GetClock().Advance(FrameSeconds);
        _engine.RunFrame();
    }
}

void Simulation::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Simulation::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Tested before the first frame and again after the last, so a limit of 0 still tests once.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void Simulation::Press(Vec2 position) {
    Input::Report(position, true);
    RunFrames();
}

void Simulation::Release(Vec2 position) {
    Input::Report(position, false);
    RunFrames();
}

void Simulation::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void Simulation::Background(double seconds) {
    _engine.SetFocus(false);
    _engine.SetPaused(true);
    // Passes while the engine is paused, so it isn't taken for one giant frame on return.
    GetClock().Advance(seconds);
    _engine.SetPaused(false);
    _engine.SetFocus(true);
    RunFrames();
}

}  // namespace zb
