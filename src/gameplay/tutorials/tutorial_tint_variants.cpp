/*
 * Adapts the shared tint to two other hole shapes. Positions and the corner radius are written at
 * once, while the widths and heights go through Open and may grow; clearing makes those same sizes
 * endless.
 */
#include "gameplay/tutorials/tutorial_tint_variants.h"

namespace zb {

void TutorialTintDoubleHole::SetHoleA(float posX, float posY, float innerWidth, float outerWidth,
                                      float animDuration) {
    SetProperty("_HoleA_PositionX", posX);
    SetProperty("_HoleA_PositionY", posY);
    SetHoleWidths("_HoleA", innerWidth, outerWidth, animDuration);
}

void TutorialTintDoubleHole::SetHoleB(float posX, float posY, float innerWidth, float outerWidth,
                                      float animDuration) {
    SetProperty("_HoleB_PositionX", posX);
    SetProperty("_HoleB_PositionY", posY);
    // Hole B's sizes are separate properties, so opening one hole leaves the other as it was.
    SetHoleWidths("_HoleB", innerWidth, outerWidth, animDuration);
}

void TutorialTintDoubleHole::SetHoleWidths(const std::string& hole, float innerWidth, float outerWidth,
                                           float animDuration) {
    // "_HoleA" gives "_HoleA_InnerWidth", the name DisableHoleA uses. They must match, or
    // disabling would not stop this opening.
    Open(hole + "_InnerWidth", innerWidth, animDuration);
    Open(hole + "_OuterWidth", outerWidth, animDuration);
}

void TutorialTintDoubleHole::BecomeTransparentInstant() {
    DisableHoleA();
    DisableHoleB();
}

void TutorialTintRect::Set(float posX, float posY, float innerWidth, float innerHeight, float outerWidth,
                           float outerHeight, float radius, float animDuration) {
    SetProperty("_HolePositionX", posX);
    SetProperty("_HolePositionY", posY);
    SetRadius(radius);
    Open("_HoleInnerWidth", innerWidth, animDuration);
    Open("_HoleInnerHeight", innerHeight, animDuration);
    Open("_HoleOuterWidth", outerWidth, animDuration);
    Open("_HoleOuterHeight", outerHeight, animDuration);
}

void TutorialTintRect::BecomeTransparentInstant() {
    // Lists the same four sizes that Set opens; one left out would keep its value and its running
    // tween.
    MakeEndless({"_HoleInnerWidth", "_HoleInnerHeight", "_HoleOuterWidth", "_HoleOuterHeight"});
}

}  // namespace zb
