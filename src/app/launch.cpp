#include "app/launch.h"

#include "app/back_ends.h"
#include "app/start_hooks.h"
#include "platform/scene/scenes.h"
#include "scenes/content.h"

namespace zb {

void LaunchGame(const std::string& firstScene) {
    InstallBackEnds();
    RegisterContent();
    RunHooksBeforeFirstScene();
    if (!firstScene.empty()) Scenes::Load(firstScene);
    Scenes::SwitchIfRequested();
    RunHooksAfterFirstScene();
}

}  // namespace zb
