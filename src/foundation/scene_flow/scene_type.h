#pragma once

#include <string_view>

namespace zb {

enum class SceneType { None, Splash, Menu, Gameplay };

/// Also the name under which the engine knows the scene.
constexpr std::string_view ToString(SceneType scene) {
    switch (scene) {
        case SceneType::Splash: return "Splash";
        case SceneType::Menu: return "Menu";
        case SceneType::Gameplay: return "Gameplay";
        default: return "None";
    }
}

}  // namespace zb
