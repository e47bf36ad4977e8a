#pragma once

namespace zb {

/// A point in the plane as level files store it.
struct FloatTuple {
    float x = 0, y = 0;
};

}  // namespace zb
