/*
 * Carries a body's linear and angular velocity together, both zero by default.
 */
#pragma once

#include "platform/core/math.h"

namespace zb {

struct VelocityPair {
    Vec3 LinearVelocity{0};
    Vec3 AngularVelocity{0};
};

}  // namespace zb
