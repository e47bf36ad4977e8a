#pragma once

#include <functional>

namespace zb {

class BaseObject;

/// Asked once by each rocket, when it is ready to strike. Null means that nothing is left to hit.
using TargetSelector = std::function<BaseObject*()>;

}  // namespace zb
