#pragma once

#include "gameplay/tutorials/tutorial_tint_base.h"

namespace zb {

/// The panel with one soft round hole.
class TutorialTint final : public TutorialTintBase {
public:
    static constexpr const char* ShaderName = "tint_hole";

    /// The widths are radii: of the clear part, and of where the soft edge ends. Both 0 leave no hole.
    void Set(float posX, float posY, float innerWidth, float outerWidth, float animDuration) {
        SetProperty("_HolePositionX", posX);
        SetProperty("_HolePositionY", posY);
        Open("_HoleInnerWidth", innerWidth, animDuration);
        Open("_HoleOuterWidth", outerWidth, animDuration);
    }

    void BecomeTransparentInstant() { MakeEndless({"_HoleInnerWidth", "_HoleOuterWidth"}); }
};

}  // namespace zb
