#pragma once

#include <string>

#include "gameplay/tutorials/tutorial_base.h"
#include "gameplay/tutorials/tutorial_tint_base.h"
#include "scenes/kit/placement.h"

namespace zb {

// A tint is a square as high as the screen, which overhangs both its sides: that makes its holes round, and
// wide enough for the signs that they point out.

/// The place, on a whole screen, that is `offset` from the hole's centre.
kit::Place PlaceOf(const TutorialBase::Hole& hole, Vec2 offset = Vec2(0));
/// Of its clear part, in Screen units.
float RadiusOf(const TutorialBase::Hole& hole);

/// Gives `tint` its image, drawn by `shader`, and its button.
void BuildTint(TutorialTintBase& tint, std::string shader);

/// Makes `tint` exactly the screen for as long as `step` is showing. This is for a hole that has to be hit:
/// what is clear, and takes the tap, is then the same share of the screen's width as of its height.
void FitToScreenDuring(SceneObject& step, const TutorialTintBase& tint);

/// A tint of the given class over a whole screen.
template <class Tint>
Tint& AddTint(kit::Node screen) {
    auto& tint = kit::Cover(screen, "TutorialTint").Object().Add<Tint>();
    BuildTint(tint, Tint::ShaderName);
    return tint;
}

}  // namespace zb
