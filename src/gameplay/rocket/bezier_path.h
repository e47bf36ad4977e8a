#pragma once

#include <array>
#include <initializer_list>

#include "platform/core/math.h"

namespace zb {

/// A Bezier curve of two to five control points that can be travelled at a constant speed.
class BezierPath {
public:
    static constexpr int ArcLengthLutSegments = 64;

    BezierPath(std::initializer_list<Vec3> controlPoints);

    Vec3 PointAt(float u) const;
    /// The derivative; not of unit length.
    Vec3 TangentAt(float u) const;
    float Length() const { return _cumulative.back(); }
    /// The parameter at which that share of the length has been covered.
    float ConstantSpeedParameter(float fraction) const;

private:
    using Points = std::array<Vec3, 5>;

    static Vec3 Blend(Points points, int count, float u);

    Points _points{};
    int _count;
    std::array<float, ArcLengthLutSegments + 1> _cumulative{};
};

}  // namespace zb
