#pragma once

#include "platform/core/event.h"

namespace zb::sandbox {

/// Runs `action` after real seconds, never in this frame, whatever becomes of the scene. This is how a
/// stand-in answers as late as a real service would.
void After(float seconds, Action action);

}  // namespace zb::sandbox
