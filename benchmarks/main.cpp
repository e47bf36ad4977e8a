/*
 * Registers the benchmarks against one shared wall, then lets the library run those the command
 * line selects. Each wall benchmark first rebuilds the wall, so it does not depend on the state
 * that the one before left. Their cost is taken from the processor clock in Measure, apart from
 * the library's own timing, and reported per step.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "allocations.h"
#include "frames.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/lifecycle.h"
#include "wall.h"

namespace zb {
namespace {

constexpr int WallSize = 150;
constexpr double Seconds = 3;
// Measure divides by this even when the work is given in Seconds, so the two must agree: 150 steps
// in 3 seconds is 50 a second.
constexpr int Steps = 150;

/// Adds the processor time that `steps` takes, shared out over the steps, to the counter "ms_per_step".
template <class Work>
void Measure(benchmark::State& state, Work steps) {
    const std::clock_t start = std::clock();
    steps();
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    benchmark::Counter& counter = state.counters["ms_per_step"];
    // The counter holds a running sum; the flag makes the library divide it by the iterations when
    // it reports.
    counter = {counter + milliseconds / Steps, benchmark::Counter::kAvgIterations};
}

void WallCollapse(benchmark::State& state, Wall& wall, int objectCount) {
    if (!wall.Build(objectCount)) return state.SkipWithError("The game does not read a wall of that size.");
    for (auto _ : state) {
        // Each iteration needs a whole wall again, and rebuilding it stays out of the library's
        // time.
        state.PauseTiming();
        (void)wall.Build(objectCount);
        wall.Shoot();
        state.ResumeTiming();
        Measure(state, [&] { wall.Run(Seconds); });
    }
    // These three describe the wall as the last iteration left it.
    state.counters["objects_broken"] = objectCount - wall.ObjectsLeft();
    state.counters["objects_moved"] = wall.ObjectsMoved();
    state.counters["objects_awake"] = wall.ObjectsAwake();
}

void WallAsleep(benchmark::State& state, Wall& wall) {
    if (!wall.Build(WallSize)) return state.SkipWithError("The game does not read a wall of that size.");
    if (wall.ObjectsAwake() > 0) return state.SkipWithError("The wall has not fallen asleep.");
    for (auto _ : state) Measure(state, [&] { wall.Run(Seconds); });
}

/// The steps alone, of a wall that stands but is kept from sleeping, as one on a moving table is.
void WallAwake(benchmark::State& state, Wall& wall) {
    if (!wall.Build(WallSize)) return state.SkipWithError("The game does not read a wall of that size.");
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Measure(state, [&] {
            const std::uint64_t before = AllocationCount();
            for (int step = 0; step < Steps; ++step) {
                // Repeated before every step, or the resting objects could fall asleep again
                // partway through.
                wall.WakeUp();
                Physics::BeginStep();
                Lifecycle::RunStepHandlers();
                Physics::Simulate();
            }
            // Overwritten by each iteration, so the counter shows the last one.
            allocations = AllocationCount() - before;
        });
    }
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / Steps;
}

void RegisterBenchmarks(Wall& wall) {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("WallCollapse", WallCollapse, std::ref(wall), WallSize);
    RegisterBenchmark("DoubledWallCollapse", WallCollapse, std::ref(wall), 2 * WallSize);
    RegisterBenchmark("WallAsleep", WallAsleep, std::ref(wall));
    RegisterBenchmark("WallAwake", WallAwake, std::ref(wall));
    RegisterFrameBenchmarks(wall.GetSimulation());
}

}  // namespace
}  // namespace zb

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    zb::Log::Redirect([](zb::LogLevel level, std::string_view line) {
        if (level >= zb::LogLevel::Error) fmt::print(stderr, "{}\n", line);
    });
    // The registered benchmarks keep references to this wall, so it has to outlive the run.
    zb::Wall wall;
    zb::RegisterBenchmarks(wall);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
