/*
 * Gathers the start-up calls that belong on either side of the first scene, so that LaunchGame
 * needs just two.
 */
#include "app/start_hooks.h"

#include "foundation/lives/life_helper.h"
#include "foundation/routines/main_thread_dispatcher.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/sound/audio_helper.h"
#include "foundation/startup/focus_helper.h"
#include "foundation/startup/frame_rate_initializer.h"
#include "foundation/startup/initializer.h"
#include "foundation/time/time_helper.h"
#include "meta/debug/debug_options.h"

namespace zb {

void RunHooksBeforeFirstScene() {
    MainThreadDispatcher::Init();
    FrameRateInitializer::SetTargetFrameRate();
    TimeHelper::CreateInstance();
    SceneHandler::Init();
    LifeHelper::Init();
    FocusHelper::Bootstrap();
    Initializer::Init();
    AudioHelper::CreateInstance();
}

// Runs even when LaunchGame was given no scene to load.
void RunHooksAfterFirstScene() { DebugOptions::Register(); }

}  // namespace zb
