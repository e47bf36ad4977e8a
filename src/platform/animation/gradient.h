#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/color.h"

namespace zb {

struct GradientKey {
    float time;
    Color color;
};

/// Blends between colours in order of time; without keys it is white throughout.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys) : _keys(keys) {}

    /// White that fades to nothing between `start` and 1.
    static Gradient FadeOut(float start) { return {{start, White}, {1, White.WithAlpha(0)}}; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> _keys;
};

}  // namespace zb
