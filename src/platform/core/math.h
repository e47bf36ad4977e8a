#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// The world is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
namespace zb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Starts as the identity. Its constructor takes w first.
using Quat = glm::quat;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: an overshooting ease passes through.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

inline float LengthSquared(const Vec3& v) { return glm::dot(v, v); }

/// The zero vector when `v` is 0.00001 long or shorter.
inline Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of Euler(); x is within -90..90, y and z within -180..180.
Vec3 EulerAngles(const Quat& rotation);
/// Points z along `forward` and y as near to `up` as that allows.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::Up);
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace zb
