#pragma once

namespace zb {

class Simulation;

/// The benchmarks that draw. The game must have been launched in `simulation`.
void RegisterFrameBenchmarks(Simulation& simulation);

}  // namespace zb
