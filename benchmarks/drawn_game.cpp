/*
 * Drives a simulation and an offscreen display together to measure what a drawn frame costs. Load
 * brings up a scene untimed, TimeFrames appends a sample per frame and may be called repeatedly,
 * and Report turns the gathered samples into counters. Report needs at least one timed frame,
 * since it indexes the list.
 */
#include "drawn_game.h"

#include <chrono>
#include <ctime>

#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "platform/scene/scenes.h"
#include "scenes/splash/splash_scene.h"

namespace zb {

DrawnGame::DrawnGame(Simulation& simulation) : _simulation(simulation) {
    _display.Draw();
    GameShaders().WarmUp();
}

void DrawnGame::Load(const std::string& scene, int level, double settlingSeconds) {
    ServiceLocator::Get<LifeHelper>().SetCurrentLifeCount(LifeHelper::MaxLifeCount);
    SaveData::SetLevel(level);
    Scenes::Load(scene);
    _simulation.RunSeconds(settlingSeconds);
    _display.Draw();
    _display.PrepareAllUnseen();
}

void DrawnGame::TimeFrames(int count) {
    using Clock = std::chrono::steady_clock;
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < count; ++frame) {
        const auto start = Clock::now();
        _simulation.RunFrames();
        _mostDrawCalls = std::max(_mostDrawCalls, _display.Draw());
        _milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // std::clock covers the whole process, so work on other threads counts and the sum can exceed
    // the elapsed time.
    _processorMilliseconds += 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
}

void DrawnGame::Report(benchmark::State& state) {
    std::ranges::sort(_milliseconds);
    const std::size_t frames = _milliseconds.size();
    state.counters["ms_median"] = _milliseconds[frames / 2];
    // Of 300 sorted frames this takes index 297, so two rank above it.
    state.counters["ms_99_in_100"] = _milliseconds[frames * 99 / 100];
    state.counters["ms_worst"] = _milliseconds.back();
    state.counters["ms_of_all_threads"] = _processorMilliseconds / static_cast<double>(frames);
    state.counters["draw_calls"] = _mostDrawCalls;
}

}  // namespace zb
