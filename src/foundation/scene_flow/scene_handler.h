#pragma once

#include "foundation/scene_flow/scene_type.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace zb {

/// The one way to change scenes.
class SceneHandler {
public:
    /// With the previous scene and the next, just before the engine is asked to load it.
    static inline Event<SceneType, SceneType> OnSceneChange;
    /// When the new scene is exposed to the player. IsInLoading is still true for its listeners.
    static inline Event<> OnLoadingDisappear;

    /// Makes the loading screen from the ObjectTemplate resource "LoadingCanvas".
    static void Init();

    /// Refused, with a warning, while the loading screen is up.
    static void LoadScene(SceneType nextScene, bool forceDisableLoading = false);
    static bool ShouldShowLoading(SceneType currentScene, SceneType nextScene);
    static bool IsInLoading();
    /// The scene that was last asked for, which may not be loaded yet. The splash is never recorded.
    static SceneType GetCurrentScene() { return _currentScene; }

private:
    static Routine LoadingRoutine(SceneType previous, SceneType next);
    static void Switch(SceneType previous, SceneType next);

    static inline SceneType _currentScene = SceneType::None;
    static inline Handle<SceneObject> _loadingCanvas;
};

}  // namespace zb
