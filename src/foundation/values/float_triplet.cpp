/*
 * Compares triplets with a relative tolerance, and hashes them by rounding to a grid and reusing
 * the integer hash.
 */
#include "foundation/values/float_triplet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/values/int_triplet.h"

namespace zb {
namespace {

// The tolerance grows with the larger magnitude: near 1000 it is about 0.001. The comparison is
// strict, so without the floor two zeros would not match.
bool Matches(float p, float q) {
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(q - p) < std::max(1e-6f * std::max(std::abs(p), std::abs(q)), Floor);
}

std::int32_t Quantise(float value) {
    using Limits = std::numeric_limits<std::int32_t>;
    const double rounded = std::nearbyint(static_cast<double>(value / FloatTriplet::HashPrecision));
    // NaN and infinities share one value; they and numbers out of range must not reach the cast,
    // which would be undefined for them.
    if (!std::isfinite(rounded)) return Limits::min();
    return static_cast<std::int32_t>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
}

}  // namespace

bool FloatTriplet::Equals(const FloatTriplet& other) const {
    return Matches(x, other.x) && Matches(y, other.y) && Matches(z, other.z);
}

std::int32_t FloatTriplet::GetHashCode() const {
    return IntTriplet{Quantise(x), Quantise(y), Quantise(z)}.GetHashCode();
}

std::string FloatTriplet::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

}  // namespace zb
