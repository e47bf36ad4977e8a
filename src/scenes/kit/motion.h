#pragma once

#include "foundation/haptics/animation_haptics.h"
#include "platform/animation/curve.h"
#include "scenes/kit/placement.h"

// Motion that starts afresh each time a piece is shown. These can be combined on one piece, and they use no
// tweens, so the loading screen does not stop them. Don't also tween what they move: PopIn and Pulse own the
// piece's scale, and Sway its rotation.
namespace zb::kit {

/// From 0 past 1 and back to it: the kit's way of appearing, for rules that take a curve.
Curve PopCurve();

/// One of the presets of AnimationHaptics, such as `&AnimationHaptics::PlaySuccess`.
using Feel = void (AnimationHaptics::*)();

/// Grows from nothing, `delay` seconds after it is shown.
void PopIn(Node piece, float delay = 0);
/// As PopIn, and the player feels `landing` as the piece reaches its full size.
void PopIn(Node piece, float delay, Feel landing);
/// Plays the preset `at` seconds after the piece is shown, from an event of a clip of its own. Not for a
/// button, whose clips are its own.
void FeelAt(Node piece, Feel preset, float at);
/// Breathes: grows by the share `amount` and shrinks back.
void Pulse(Node piece, float amount = 0.04f, float period = 1.4f);
/// Floats to `offset` from its place and back.
void Bob(Node piece, Vec2 offset = {0, 16}, float period = 2.4f, float delay = 0);
/// Rocks to either side.
void Sway(Node piece, float degrees = 4, float period = 2.8f);

}  // namespace zb::kit
