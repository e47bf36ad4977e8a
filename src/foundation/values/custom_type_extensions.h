#pragma once

#include "foundation/values/float_quartet.h"
#include "foundation/values/float_triplet.h"
#include "foundation/values/int_triplet.h"
#include "platform/core/math.h"

// Between the stored value types and the engine's.
namespace zb {

inline Vec3 ToVector3(const FloatTriplet& value) { return {value.x, value.y, value.z}; }
inline Vec3 ToVector3(const IntTriplet& value) { return Vec3(value.x, value.y, value.z); }
inline FloatTriplet ToTriplet(const Vec3& value) { return {value.x, value.y, value.z}; }

/// Normalised; all zeros, which is what a missing key leaves, is no turn at all.
inline Quat ToQuaternion(const FloatQuartet& value) {
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}
inline FloatQuartet ToQuartet(const Quat& value) { return {value.x, value.y, value.z, value.w}; }

}  // namespace zb
