/*
 * Takes the start in sequence: an environment check, the logo, the services, then the first scene.
 * The ads and the configuration fetch start side by side, and the level collection follows once
 * the configuration is complete. The wait for ads has its limit here, whereas each fetch is handed
 * a budget and awaited until it reports completion. Both fetches run on the kept runner rather
 * than on this component.
 */
#include "foundation/startup/splash_controller.h"

#include "foundation/player_state/save_data.h"
#include "foundation/routines/routine_runner.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/startup/initializer.h"
#include "foundation/utils/common_utils.h"
#include "gameplay/levels/remote_collection_updater.h"
#include "platform/core/errors.h"
#include "platform/core/frame_time.h"
#include "platform/tween/tween.h"
#include "services/ads/ad_helper.h"
#include "services/attribution/attribution_helper.h"
#include "services/remote_config/remote_config_service.h"
#include "services/remote_config/remote_config_updater.h"

namespace zb {
namespace {

constexpr float LogoFadeSeconds = 0.5f;
constexpr double LogoHoldSeconds = 1.5;
constexpr float GameSplashSeconds = 0.2f;

constexpr double AdInitLimitSeconds = 5;
constexpr float ConfigBudgetSeconds = 5;
constexpr float CollectionBudgetSeconds = 8;

}  // namespace

void SplashController::OnFirstFrame() { StartRoutine(StartUpRoutine()); }

Routine SplashController::StartUpRoutine() {
    if (TryShowWrongEnvironmentPopup()) co_return;
    co_await PlayIntroVisualsRoutine();
    co_await RunOperationsRoutine();
    LoadNextScene();
}

bool SplashController::TryShowWrongEnvironmentPopup() {
    const std::string buildKey = CommonUtils::GetBuildEnvironmentKey();
    // A record with no key adopts this build's, so the comparison below fails only for one that
    // already carried a different key.
    if (SaveData::BuildEnvironment().empty()) SaveData::SetBuildEnvironment(buildKey);
    if (SaveData::BuildEnvironment() == buildKey) return false;
    wrongEnvironmentPopup->SetActive(true);
    return true;
}

Routine SplashController::PlayIntroVisualsRoutine() {
    vuskSplash->SetColor(White.WithAlpha(0));
    co_await Tween::Fade(*vuskSplash, 1, LogoFadeSeconds);

    // Taken before the warm-up, so that its time counts towards the hold: a warm-up of 0.6 s
    // leaves about 0.9 s to wait, and one of 2 s leaves none.
    const double warmUpStart = Time::RealSinceStart();
    Guarded([this] { shaderCollection.WarmUp(); });
    while (Time::RealSinceStart() - warmUpStart <= LogoHoldSeconds) co_await NextFrame();

    vuskSplash->Object().SetActive(false);
    gameSplash->Object().SetActive(true);
    co_await Seconds(GameSplashSeconds);
}

// Every step is guarded: a service that fails to start must not keep the player from the game.
Routine SplashController::RunOperationsRoutine() {
    Guarded(RemoteConfigService::InitializeLocal);

    // Fixed before StartAds, so time spent inside that call uses up part of the five seconds.
    const double adInitLimit = Time::RealSinceStart() + AdInitLimitSeconds;
    StartAds();
    RoutineRunner::Instance().StartRoutine(RemoteConfigUpdater::FetchRoutine(ConfigBudgetSeconds));
    while (!_adInitFinished && Time::RealSinceStart() < adInitLimit) co_await NextFrame();

    Guarded(AttributionHelper::Init);
    co_await Until(RemoteConfigUpdater::IsFetchComplete);

    // The configuration decides the experiments, and both decide the ad units and the level collection.
    ServiceLocator::Get<Initializer>().Initialize();
    Guarded(AdHelper::InitializeAdWaterfalls);
    RoutineRunner::Instance().StartRoutine(
        RemoteCollectionUpdater::EnsureCollectionReadyRoutine(CollectionBudgetSeconds));
    co_await Until(RemoteCollectionUpdater::IsFetchComplete);
}

void SplashController::StartAds() {
    // Cleared before Init is called, because the notice could come within that call.
    _adInitFinished = false;
    // The notice may come after the splash has given up on it and gone.
    const auto finish = [splash = Handle<SplashController>(*this)] {
        if (splash) splash->_adInitFinished = true;
    };
    // A throw counts as finished too, otherwise the splash would wait out the whole limit for a
    // notice that may not come.
    if (!Guarded([&] { AdHelper::Init(finish); })) finish();
}

void SplashController::LoadNextScene() {
    // Both must hold: a second session still on level 1 goes to the menu. The new player's flag
    // skips the loading screen that Gameplay would otherwise bring.
    const bool isNewPlayer = SaveData::SessionId() == 1 && SaveData::Level() == 1;
    if (isNewPlayer)
        SceneHandler::LoadScene(SceneType::Gameplay, true);
    else
        SceneHandler::LoadScene(SceneType::Menu);
}

}  // namespace zb
