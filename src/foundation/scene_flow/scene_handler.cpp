/*
 * Changes scenes along one of two paths: at once, or through a routine that covers the switch with
 * the loading canvas. Both stop the music, announce the change, ask for the load and then start
 * the new scene's music. The canvas's active state is itself the flag that refuses a second load,
 * so Init has to come before a covered load.
 */
#include "foundation/scene_flow/scene_handler.h"

#include "foundation/inventory/inventory_tracker_helper.h"
#include "foundation/routines/routine_runner.h"
#include "foundation/sound/audio_helper.h"
#include "platform/core/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween.h"

namespace zb {
namespace {

constexpr float SecondsBeforeLoad = 0.8f;
constexpr float SecondsAfterLoad = 0.2f;

AudioHelper& Audio() { return ServiceLocator::Get<AudioHelper>(); }

}  // namespace

void SceneHandler::Init() {
    _loadingCanvas = Resources::Load<ObjectTemplate>("LoadingCanvas").Instantiate();
    _loadingCanvas->KeepAcrossScenes();
    _loadingCanvas->SetActive(false);
}

void SceneHandler::LoadScene(SceneType nextScene, bool forceDisableLoading) {
    if (IsInLoading())
        return Log::Warning("[SceneHandler] Refused to load {}: {} is still loading.", ToString(nextScene),
                            ToString(_currentScene));

    // Recorded before the load because PlayMusicForCurrentScene later picks its clip by this
    // value.
    const SceneType previous = std::exchange(_currentScene, nextScene);
    InventoryTrackerHelper::RemoveAllTrackers();
    if (ShouldShowLoading(previous, nextScene) && !forceDisableLoading) {
        // Hosted on the kept runner: the second half of the routine runs after Switch, when the
        // scene that asked may be gone.
        RoutineRunner::Instance().StartRoutine(LoadingRoutine(previous, nextScene));
        return;
    }
    Audio().StopMusic();
    Switch(previous, nextScene);
    OnLoadingDisappear.Invoke();
    Audio().PlayMusicForCurrentScene();
}

bool SceneHandler::ShouldShowLoading(SceneType, SceneType nextScene) {
    return nextScene == SceneType::Gameplay;
}

// False before Init as well, while the handle is still empty.
bool SceneHandler::IsInLoading() { return _loadingCanvas && _loadingCanvas->IsActive(); }

Routine SceneHandler::LoadingRoutine(SceneType previous, SceneType next) {
    _loadingCanvas->SetActive(true);
    Tween::KillAll();
    Audio().StopMusic();
    co_await Seconds(SecondsBeforeLoad);

    Switch(previous, next);
    co_await Seconds(SecondsAfterLoad);

    Audio().PlayMusicForCurrentScene();
    OnLoadingDisappear.Invoke();
    _loadingCanvas->SetActive(false);
}

void SceneHandler::Switch(SceneType previous, SceneType next) {
    OnSceneChange.Invoke(previous, next);
    Scenes::Load(std::string(ToString(next)));
}

}  // namespace zb
