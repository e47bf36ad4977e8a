#pragma once

#include <initializer_list>
#include <vector>

namespace zb {

struct CurveKey {
    float time;
    float value;
    /// Value per unit of time on both sides of the key; flat unless given.
    float slope = 0;
};

/// A smooth curve through keys in order of time; level before the first key and after the last.
class Curve {
public:
    Curve(std::initializer_list<CurveKey> keys) : _keys(keys) {}
    /// Straight from (0, 0) to (1, 1).
    Curve() : Curve(Linear(0, 0, 1, 1)) {}

    static Curve Constant(float value) { return {{0, value}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{startTime, startValue}, {endTime, endValue}};
    }

    float Evaluate(float time) const;

private:
    std::vector<CurveKey> _keys;
};

}  // namespace zb
