#pragma once

#include "platform/scene/object_template.h"

namespace zb {

/// The resource "PurchaseCanvas": shields the game from taps while the store has the word.
ObjectTemplate PurchaseCanvasTemplate();

}  // namespace zb
