#pragma once

#include "platform/core/math.h"

namespace zb {

/// The picture, in the units in which pointer positions and canvases are measured: from the bottom left,
/// and the same on every display. Only the renderer knows about pixels.
struct Screen {
    static constexpr float Width = 1125;
    static constexpr float Height = 2436;
    static constexpr Vec2 Size{Width, Height};
};

}  // namespace zb
