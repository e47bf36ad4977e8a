/*
 * Evaluates the curve by repeated interpolation and measures it once, on construction, into a
 * table of running lengths. ConstantSpeedParameter searches that table, and its result is what
 * PointAt and TangentAt expect as u.
 */
#include "gameplay/rocket/bezier_path.h"

#include <stdexcept>

namespace zb {

BezierPath::BezierPath(std::initializer_list<Vec3> controlPoints)
    : _count(static_cast<int>(controlPoints.size())) {
    if (controlPoints.size() < 2 || controlPoints.size() > _points.size())
        throw std::invalid_argument("A path takes two to five control points.");
    std::ranges::copy(controlPoints, _points.begin());

    Vec3 previous = _points[0];
    for (int k = 1; k <= ArcLengthLutSegments; ++k) {
        const Vec3 point = PointAt(static_cast<float>(k) / ArcLengthLutSegments);
        _cumulative[k] = _cumulative[k - 1] + glm::distance(previous, point);
        previous = point;
    }
}

// Each pass replaces neighbours by their blend and leaves one point fewer, until one remains. The
// array is taken by value because it is overwritten.
Vec3 BezierPath::Blend(Points points, int count, float u) {
    for (; count > 1; --count)
        for (int i = 0; i + 1 < count; ++i) points[i] = Lerp(points[i], points[i + 1], u);
    return points[0];
}

Vec3 BezierPath::PointAt(float u) const { return Blend(_points, _count, u); }

Vec3 BezierPath::TangentAt(float u) const {
    const int degree = _count - 1;
    Points differences{};
    for (int i = 0; i < degree; ++i) differences[i] = _points[i + 1] - _points[i];
    // The derivative is a curve one degree lower over the point differences; three control points
    // give two differences, scaled by 2.
    return Blend(differences, degree, u) * static_cast<float>(degree);
}

float BezierPath::ConstantSpeedParameter(float fraction) const {
    if (fraction >= 0.9999f) return 1;
    if (Length() < 1e-8f) return 0;
    const float distance = Length() * Clamp01(fraction);
    if (distance >= Length() - 0.00001f) return 1;

    // The early returns keep distance below the last entry, so an entry beyond it exists and the
    // interval has length. Halfway between entries 16 and 17 gives 16.5 / 64, about 0.258.
    const auto end = std::ranges::upper_bound(_cumulative, distance);
    const auto segment = static_cast<float>(end - _cumulative.begin() - 1);
    return (segment + InverseLerp(*(end - 1), *end, distance)) / ArcLengthLutSegments;
}

}  // namespace zb
