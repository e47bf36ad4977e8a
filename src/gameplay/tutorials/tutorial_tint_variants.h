#pragma once

#include <string>

#include "gameplay/tutorials/tutorial_tint_base.h"

namespace zb {

/// The panel with two round holes. With both disabled it is clear.
class TutorialTintDoubleHole final : public TutorialTintBase {
public:
    static constexpr const char* ShaderName = "tint_double_hole";

    void SetHoleA(float posX, float posY, float innerWidth, float outerWidth, float animDuration);
    void SetHoleB(float posX, float posY, float innerWidth, float outerWidth, float animDuration);
    void DisableHoleA() { MakeEndless({"_HoleA_InnerWidth", "_HoleA_OuterWidth"}); }
    void DisableHoleB() { MakeEndless({"_HoleB_InnerWidth", "_HoleB_OuterWidth"}); }
    void BecomeTransparentInstant();

private:
    void SetHoleWidths(const std::string& hole, float innerWidth, float outerWidth, float animDuration);
};

/// The panel with a rounded rectangle for a hole.
class TutorialTintRect final : public TutorialTintBase {
public:
    static constexpr const char* ShaderName = "tint_rect";

    /// Like a round hole's, the four sizes are measured from the centre.
    void Set(float posX, float posY, float innerWidth, float innerHeight, float outerWidth, float outerHeight,
             float radius, float animDuration);
    void SetRadius(float radius) { SetProperty("_HoleRadius", radius); }
    void BecomeTransparentInstant();
};

}  // namespace zb
