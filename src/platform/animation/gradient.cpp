/*
 * Finds the keys on either side of a time and mixes their colours by the distance between them;
 * beyond the keys the end colours hold.
 */
#include "platform/animation/gradient.h"

#include "platform/core/math.h"

namespace zb {

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return White;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace zb
