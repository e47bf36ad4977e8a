/*
 * Sets the VSync count to 0 and asks for 60 frames a second.
 */
#pragma once

#include "platform/engine/application.h"

namespace zb {

struct FrameRateInitializer {
    static void SetTargetFrameRate() {
        Application::SetVSyncCount(0);
        Application::SetTargetFrameRate(60);
    }
};

}  // namespace zb
