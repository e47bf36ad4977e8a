/*
 * Offers the template for a blocker, whose colliders start disabled.
 */
#pragma once

#include "platform/scene/object_template.h"

namespace zb {

ObjectTemplate BlockerTemplate();

}  // namespace zb
