/*
 * Starts the game in a fixed order of steps.
 */
#include "app/launch.h"

#include "app/back_ends.h"
#include "app/start_hooks.h"
#include "platform/scene/scenes.h"
#include "platform/storage/folder_lock.h"
#include "scenes/content.h"

namespace zb {

void LaunchGame(const std::string& firstScene) {
    FolderLock::Claim();
    InstallBackEnds();
    RegisterContent();
    RunHooksBeforeFirstScene();
    if (!firstScene.empty()) Scenes::Load(firstScene);
    // Load only requests the scene; this makes the switch, so the hooks below run after it.
    Scenes::SwitchIfRequested();
    RunHooksAfterFirstScene();
}

}  // namespace zb
