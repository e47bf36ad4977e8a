#pragma once

#include <string>

#include "platform/engine/application.h"

namespace zb {

/// What this build is. The desktop program presents itself to the services as the phone build does.
struct CommonUtils {
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsProd() { return true; }
    static std::string GetPlatformString() { return "android"; }
    static std::string GetBuildEnvironmentKey() { return "prod"; }

    static void QuitApplication() { Application::Quit(); }
};

}  // namespace zb
