/*
 * Tells whether a pointer lies in the strip above 93% of the screen's height.
 */
#pragma once

#include "platform/input/screen.h"

namespace zb {

struct ScreenUtils {
    static constexpr float TopSafeYNormalized = 0.93f;

    // On a screen 1000 high, a y of 950 is inside and 900 is not.
    static bool IsInTopUnsafeArea(Vec2 pointerPosition) {
        return pointerPosition.y / Screen::Height > TopSafeYNormalized;
    }
};

}  // namespace zb
