#pragma once

#include "platform/render/shaders.h"
#include "platform/ui/image.h"

namespace zb {

/// Runs the start of the game, from the maker's logo to the first real scene.
class SplashController final : public Component {
public:
    /// The maker's logo.
    Handle<Image> vuskSplash;
    /// Its object starts inactive, as does the panel.
    Handle<Image> gameSplash;
    Handle<SceneObject> wrongEnvironmentPopup;
    ShaderCollection shaderCollection;

private:
    void OnFirstFrame() override;
    Routine StartUpRoutine();
    /// Whether the save record belongs to a build of another environment, which stops the start for good.
    bool TryShowWrongEnvironmentPopup();
    Routine PlayIntroVisualsRoutine();
    Routine RunOperationsRoutine();
    void StartAds();
    void LoadNextScene();

    bool _adInitFinished = false;
};

}  // namespace zb
