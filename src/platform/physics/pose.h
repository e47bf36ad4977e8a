#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

// Between our vectors and Bullet's. The same numbers serve both: its formulas don't depend on handedness.
namespace zb {

struct Pose {
    Vec3 position{0};
    Quat rotation;

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace zb
