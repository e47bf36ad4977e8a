/*
 * Builds rotations and matrices from angles, directions and scales, and reads angles back out of a
 * rotation. Angles are degrees at every function's edge and radians only inside.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace zb {

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * DegreesToRadians, Normalized(axis));
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) *
           AngleAxis(degrees.z, axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same line; all of it is given to y.
    if (std::abs(sinX) > 0.999999f)
        return Vec3(std::asin(sinX), std::atan2(-m[0].z, m[0].x), 0) * RadiansToDegrees;
    return Vec3(std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)) * RadiansToDegrees;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when `up` is zero or parallel to `forward`. Another axis then
    // stands in, and it is Forward where z is nearly vertical, since Up would fail the same way.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? axis::Up : axis::Forward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Adding absolute values gives the farthest reach of all eight corners. Turned 45 degrees
    // about z, a half size of (1, 1, 0) reaches about 1.41 along x and y.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * half[i];
    return {center - reach, center + reach};
}

}  // namespace zb
