#pragma once

#include <vector>

#include "platform/core/handle.h"

namespace zb {

class BaseObject;

/// Hands the rockets of one volley their targets from the row nearest to the cannon: a different one each,
/// as long as there are enough.
class RocketTargetPool {
public:
    using Objects = std::vector<Handle<BaseObject>>;

    static constexpr float FrontLayerDepth = 0.5f;

    explicit RocketTargetPool(int rocketCount) : _rocketCount(rocketCount) {}

    /// Null when no object is left to hit.
    BaseObject* Take(const Objects& live);
    static Objects BuildFrontLayerObjectCandidates(const Objects& live);

private:
    int _rocketCount;
    bool _poolReady = false;
    Objects _sharedPool;
};

}  // namespace zb
