#include "frames.h"

#include <unistd.h>

#include <fstream>

#include "drawn_game.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/base_object.h"
#include "meta/popups/popup_controller.h"
#include "platform/render/camera.h"
#include "services/store/iap_types.h"

namespace zb {
namespace {

/// The shipped level that costs the most to draw: 68 objects of eight kinds, six TNT crates among them.
constexpr int FullestLevel = 90;
/// Until the stage stands and its sign has gone.
constexpr double LevelOpeningSeconds = 7;

void ShootLowIntoThePile(Simulation& simulation) {
    const auto& objects = ServiceLocator::Get<GameController>().GetLiveObjects();
    if (objects.empty()) return;
    simulation.Tap(Camera::Main()->WorldToScreenPoint(objects[objects.size() / 5]->Object().Position()));
}

/// The fullest shipped level while it is shot to pieces, from the first shot on.
void WholeFrame(benchmark::State& state, Simulation& simulation) {
    constexpr int Shots = 6, FramesPerShot = 50;
    DrawnGame game(simulation);
    game.Load("Gameplay", FullestLevel, LevelOpeningSeconds);
    for (auto _ : state) {
        for (int shot = 0; shot < Shots; ++shot) {
            ShootLowIntoThePile(simulation);
            game.TimeFrames(FramesPerShot);
        }
    }
    game.Report(state);
}

/// The scene at rest, then under each of the popups as it opens for the first time.
void TimePopups(benchmark::State& state, DrawnGame& game, std::initializer_list<PopupType> popups) {
    constexpr int FramesEach = 75;
    for (auto _ : state) {
        game.TimeFrames(FramesEach);
        for (const PopupType popup : popups) {
            ServiceLocator::Get<PopupController>().Open(
                popup, {{"streakCount", 0}, {"source", IAPSource::MoreLivesShop}});
            game.TimeFrames(FramesEach);
        }
    }
    game.Report(state);
}

void MenuFrame(benchmark::State& state, Simulation& simulation) {
    DrawnGame game(simulation);
    game.Load("Menu", FullestLevel, 1);
    TimePopups(state, game, {PopupType::Prelevel, PopupType::MoreLives, PopupType::NoAds, PopupType::Shop});
}

void LevelPopupFrame(benchmark::State& state, Simulation& simulation) {
    DrawnGame game(simulation);
    game.Load("Gameplay", FullestLevel, LevelOpeningSeconds);
    TimePopups(state, game, {PopupType::Ego, PopupType::Shop, PopupType::Win});
}

double ResidentMegabytes() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// To and fro between the menu and a level. The first few loads fill the caches and are not counted.
void SceneLoads(benchmark::State& state, Simulation& simulation) {
    constexpr int FirstLoads = 10, Loads = 200;
    DrawnGame game(simulation);
    const auto megabytesAfter = [&](int loads) {
        for (int load = 0; load < loads; ++load) game.Load(load % 2 ? "Gameplay" : "Menu", FullestLevel, 1);
        return ResidentMegabytes();
    };
    const double before = megabytesAfter(FirstLoads);
    for (auto _ : state) state.counters["mb_after"] = megabytesAfter(Loads);
    state.counters["mb_before"] = before;
}

}  // namespace

void RegisterFrameBenchmarks(Simulation& simulation) {
    for (const auto& [name, run] :
         {std::pair("WholeFrame", &WholeFrame), std::pair("MenuFrame", &MenuFrame),
          std::pair("LevelPopupFrame", &LevelPopupFrame), std::pair("SceneLoads", &SceneLoads)})
        benchmark::RegisterBenchmark(name, run, std::ref(simulation))->Iterations(1);
}

}  // namespace zb
