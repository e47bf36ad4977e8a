#pragma once

#include "platform/storage/files.h"

namespace zb {

/// Draws the scene as it stands, with no window or display, and saves it as a PNG. Throws if it can't.
void SaveScreenshot(const Path& file);

}  // namespace zb
