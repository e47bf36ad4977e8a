/*
 * Finds the two keys around a time and joins them with a cubic that meets both values and both
 * slopes.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace zb {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope}, {endTime, endValue, slope}};
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key later than `time`, so keys that share a time never form a span of zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const CurveKey& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span, u = 1 - t;
    // From (0, 0) to (1, 1) at 0.25 this is 0.15625, the result for flat keys; slopes of 1 add
    // 0.09375, which gives the straight line's 0.25.
    const float blend = t * t * (3 - 2 * t);
    return from.value + (next->value - from.value) * blend +
           span * t * u * (u * from.slope - t * next->slope);
}

}  // namespace zb
