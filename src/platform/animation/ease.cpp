/*
 * Writes most shapes only as their "in" form, from which Out and InOut derive the others; Eased
 * picks one and settles both ends itself.
 */
#include "platform/animation/ease.h"

#include "platform/core/math.h"

namespace zb {
namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Dips to about -0.1 near t = 0.42 before it rises, so callers must bear values outside 0 to 1.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// The shape turned half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3); }

/// A fall and three ever smaller hops.
float OutBounce(float t) {
    // Stretches t to 0..2.75; the parabolas meet at height 1 where x is 1, 2 and 2.5.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact; OutElastic's formula alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace zb
