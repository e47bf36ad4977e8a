#pragma once

#include <vector>

#include "platform/core/math.h"

namespace zb {

class BaseObject;
class ContactNode;

struct BoomPush {
    ContactNode& node;
    Vec3 impulse;
};

/// How a hit on one object pushes the rest of its pile apart: everything that touches it, directly or through
/// other objects, is pushed away from `origin` with `power` over its distance.
std::vector<BoomPush> BoomThroughPile(const BaseObject& hitObject, const Vec3& origin, float power);

}  // namespace zb
