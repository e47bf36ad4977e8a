#pragma once

#include "platform/scene/object_template.h"

namespace zb {

/// The screen that covers the way into a level. It takes every tap.
ObjectTemplate LoadingCanvasTemplate();

}  // namespace zb
