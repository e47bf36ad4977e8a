#pragma once

#include "gameplay/world/object_data.h"

namespace zb {

/// A template for every kind at every size that a level may hold, and those of the table and the blocker.
ObjectData BuildObjectCatalogue();

}  // namespace zb
