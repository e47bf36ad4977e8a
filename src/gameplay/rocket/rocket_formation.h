#pragma once

#include "platform/core/math.h"

namespace zb {

/// A rocket's place in its volley.
struct FormationPlace {
    Vec3 start;
    Vec3 hover;
    /// In a large volley only some rockets are heard.
    bool hasSound;

    /// Throws std::out_of_range for an index that a volley of two to six does not have.
    static FormationPlace Of(int index, int totalCount);
};

}  // namespace zb
