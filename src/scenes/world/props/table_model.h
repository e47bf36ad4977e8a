/*
 * Offers the template from which the scene makes its tables.
 */
#pragma once

#include "platform/scene/object_template.h"

namespace zb {

ObjectTemplate TableTemplate();

}  // namespace zb
