/*
 * Bends laid-out text in place: MeasureSpan finds the horizontal range of the visible centres, and
 * BendText maps each centre into it to read the curve.
 */
#include "foundation/labels/text_bend.h"

#include <limits>

namespace zb {

TextSpan MeasureSpan(std::span<const LabelCharacter> characters, std::span<const CharacterQuad> quads) {
    constexpr float MinWidth = 0.0001f;
    float minX = std::numeric_limits<float>::infinity();
    float maxX = -minX;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].isVisible) continue;
        minX = std::min(minX, CenterOf(quads[i]).x);
        maxX = std::max(maxX, CenterOf(quads[i]).x);
    }
    // With no visible character minX stays infinite, but BendText then skips them all and never
    // uses it.
    return {minX, std::max(maxX - minX, MinWidth)};
}

void BendText(std::span<const LabelCharacter> characters, std::span<CharacterQuad> quads, const Curve& curve,
              float strength, float slopeSample) {
    // Measured before the loop, since the loop moves the quads.
    const TextSpan span = MeasureSpan(characters, quads);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].isVisible) continue;
        const Vec3 center = CenterOf(quads[i]);
        const float t = Clamp01((center.x - span.minX) / span.width);
        const float before = Clamp01(t - slopeSample);
        const float after = Clamp01(t + slopeSample);
        const float rise = strength * (curve.Evaluate(after) - curve.Evaluate(before));
        // Uses the distance really sampled: at t = 0 the left sample is clamped, so only half the
        // usual width lies between the two.
        const float angle = std::atan2(rise, span.width * (after - before));
        const Quat lean = AngleAxis(angle * RadiansToDegrees, axis::Forward);
        const Vec3 lifted = center + axis::Up * (curve.Evaluate(t) * strength);
        // Turns the corner about the character's own centre, then places it around the lifted one.
        for (Vec3& corner : quads[i]) corner = lifted + lean * (corner - center);
    }
}

}  // namespace zb
