#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace zb {

class BaseObject;
class Table;

/// An upright plane through a stage's nearest object, from the foot of its tables upwards. It gives a tap
/// beside or between the objects something to aim at.
class BoundingPlane {
public:
    /// Catches nothing.
    BoundingPlane() = default;
    BoundingPlane(const std::vector<Handle<BaseObject>>& objects, const std::vector<Handle<Table>>& tables);

    std::optional<Vec3> TryCast(const Ray& ray) const;

private:
    static constexpr float Reach = 1000;

    float _z = 0;
    float _bottom = std::numeric_limits<float>::max();
};

}  // namespace zb
