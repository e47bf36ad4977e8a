#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/simulation.h"
#include "platform/window/offscreen_display.h"

namespace zb {

/// The launched game, drawn as a software renderer would draw it in a 450 x 975 window.
class DrawnGame {
public:
    /// Warms the shaders up, as the splash does.
    explicit DrawnGame(Simulation& simulation);

    /// Loads the scene for a player at that level, and draws it until its pictures are ready. Not timed.
    void Load(const std::string& scene, int level, double settlingSeconds);
    /// Runs and draws whole frames, and notes how long each takes.
    void TimeFrames(int count);
    /// Sets the counters for all the frames that were timed.
    void Report(benchmark::State& state);

private:
    Simulation& _simulation;
    OffscreenDisplay _display{{450, 975}, SoftwareQuality};
    std::vector<double> _milliseconds;
    double _processorMilliseconds = 0;
    int _mostDrawCalls = 0;
};

}  // namespace zb
