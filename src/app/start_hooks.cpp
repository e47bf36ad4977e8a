#include "app/start_hooks.h"

#include "foundation/routines/main_thread_dispatcher.h"
#include "foundation/startup/focus_helper.h"
#include "foundation/startup/frame_rate_initializer.h"

namespace zb {

void RunHooksBeforeFirstScene() {
    MainThreadDispatcher::Init();
    FrameRateInitializer::SetTargetFrameRate();
    FocusHelper::Bootstrap();
}

void RunHooksAfterFirstScene() {}

}  // namespace zb
