/*
 * Plays a level, shoots at it at regular intervals and times each frame, simulation and drawing
 * together, in wall-clock milliseconds. The samples of all iterations go into one list, which is
 * sorted at the end for the median, the 99th percentile and the worst.
 */
#include "whole_frame.h"

#include <chrono>

#include "foundation/player_state/save_data.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/base_object.h"
#include "platform/engine/simulation.h"
#include "platform/render/camera.h"
#include "platform/render/shaders.h"
#include "platform/scene/scenes.h"
#include "platform/window/offscreen_display.h"

namespace zb {
namespace {

constexpr int FullestLevel = 97;
constexpr int Shots = 6;
constexpr int FramesPerShot = 50;

void ShootLowIntoThePile(Simulation& simulation) {
    const auto& objects = ServiceLocator::Get<GameController>().GetLiveObjects();
    // With nothing left standing there is no index to take; the frames that follow are timed all
    // the same.
    if (objects.empty()) return;
    simulation.Tap(Camera::Main()->WorldToScreenPoint(objects[objects.size() / 5]->Object().Position()));
}

}  // namespace

void WholeFrame(benchmark::State& state, Simulation& simulation) {
    using Clock = std::chrono::steady_clock;
    OffscreenDisplay display({450, 975}, SoftwareQuality);
    SaveData::SetLevel(FullestLevel);
    Scenes::Load("Gameplay");
    simulation.RunSeconds(7);
    // An untimed draw and the warm-up keep first-use costs out of the samples.
    display.Draw();
    ShaderCollection{{"flat", "text", "lit", "unlit", "additive"}}.WarmUp();

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < Shots * FramesPerShot; ++frame) {
            // Taps at frames 0, 50, 100 and so on to 250, before the clock starts.
            if (frame % FramesPerShot == 0) ShootLowIntoThePile(simulation);
            const auto start = Clock::now();
            simulation.RunFrames();
            mostDrawCalls = std::max(mostDrawCalls, display.Draw());
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["ms_median"] = milliseconds[milliseconds.size() / 2];
    state.counters["ms_99_in_100"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["ms_worst"] = milliseconds.back();
    state.counters["draw_calls"] = mostDrawCalls;
}

}  // namespace zb
