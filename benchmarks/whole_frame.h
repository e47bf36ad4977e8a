#pragma once

#include <benchmark/benchmark.h>

namespace zb {

class Simulation;

/// Whole frames of the fullest shipped level while it is shot to pieces, drawn as a software renderer would
/// draw them in a 450 x 975 window. The game must have been launched in `simulation`.
void WholeFrame(benchmark::State& state, Simulation& simulation);

}  // namespace zb
