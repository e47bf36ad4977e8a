#pragma once

namespace zb {

enum class SceneType;

/// Builds the scene's PopupController with every popup that can open there, and the UITutorialController.
void BuildPopupLayer(SceneType scene);

}  // namespace zb
