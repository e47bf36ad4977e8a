#pragma once

namespace zb {

/// A rotation as level files store it: a quaternion.
struct FloatQuartet {
    float x = 0, y = 0, z = 0, w = 0;
};

}  // namespace zb
