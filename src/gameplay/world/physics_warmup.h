#pragma once

#include <vector>

#include "foundation/registry/service_locator.h"

namespace zb {

class BaseObject;

/// Gives a new stage's objects many solver iterations until they have settled.
class PhysicsWarmup final : public ServiceBehaviour {
public:
    void RunWarmup(const std::vector<Handle<BaseObject>>& objects);

private:
    Routine WarmupRoutine(std::vector<Handle<BaseObject>> objects);
};

}  // namespace zb
