/*
 * Offers the template that builds a ball with its physics.
 */
#pragma once

#include "platform/scene/object_template.h"

namespace zb {

ObjectTemplate BallTemplate();

}  // namespace zb
