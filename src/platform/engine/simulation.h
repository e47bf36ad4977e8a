#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/engine/engine.h"

namespace zb {

/// Hosts the engine with no window, on a simulated clock: the same seed and taps give the same game.
class Simulation {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// The wall clock starts at the system's.
    explicit Simulation(std::uint64_t seed = 1);

    Engine& GetEngine() { return _engine; }
    SimulatedClock& GetClock() { return _clock.clock; }

    /// Keeps to real time while there is BackgroundWork.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `condition` holds; false if `limitSeconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Each of these takes one frame. Positions are in Screen units.
    void Press(Vec2 position);
    void Release(Vec2 position);
    /// A press and a release: two frames.
    void Tap(Vec2 position);
    /// Loses the focus, pauses, lets the time pass, and comes back.
    void Background(double seconds);

private:
    struct InstalledClock {
        InstalledClock();
        ~InstalledClock();
        SimulatedClock clock;
    };

    InstalledClock _clock;
    Engine _engine;
};

}  // namespace zb
