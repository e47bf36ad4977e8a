#pragma once

#include <span>

#include "platform/animation/curve.h"
#include "platform/text/label.h"

namespace zb {

/// The midpoint of the bottom-left and top-right corners.
inline Vec3 CenterOf(const CharacterQuad& quad) { return (quad[0] + quad[2]) * 0.5f; }

/// From the leftmost visible character's centre to the rightmost one's.
struct TextSpan {
    float minX = 0;
    /// Never quite 0, so that it can be divided by.
    float width = 0;
};
TextSpan MeasureSpan(std::span<const LabelCharacter> characters, std::span<const CharacterQuad> quads);

/// Lifts each visible character by `curve` times `strength`, and leans it with the curve's slope, which is
/// measured `slopeSample` to either side. The curve's 0 to 1 runs over the text's span.
void BendText(std::span<const LabelCharacter> characters, std::span<CharacterQuad> quads, const Curve& curve,
              float strength, float slopeSample);

}  // namespace zb
