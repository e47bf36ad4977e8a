#pragma once

#include "platform/physics/proximity.h"
#include "platform/physics/short_list.h"

namespace zb {

/// All the points at which two things touch, under one normal.
struct ContactPatch {
    /// Two octagons overlap in at most 16 corners, and the nearest point may come on top.
    static constexpr std::size_t MaxPoints = 17;

    struct Point {
        btVector3 onB;
        float gap;
    };

    /// Away from the second thing.
    btVector3 normal;
    ShortList<Point, MaxPoints> points;
};

/// Widens the nearest point of two boxes, cylinders, cones or spheres to the whole area in which they are
/// within `reach` of each other. There is always at least one point.
ContactPatch FindContactPatch(const Actor& a, const Actor& b, const Proximity& nearest, float reach);

}  // namespace zb
