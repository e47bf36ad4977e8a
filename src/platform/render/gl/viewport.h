#pragma once

#include "platform/input/screen.h"
#include "platform/render/texture.h"

namespace zb {

/// Where the Screen lies in a framebuffer, in pixels from the bottom left.
struct Viewport {
    int x, y, width, height;

    /// As large as fits, in the middle.
    static Viewport Letterboxed(PixelSize frame) {
        const float scale = std::min(static_cast<float>(frame.width) / Screen::Width,
                                     static_cast<float>(frame.height) / Screen::Height);
        // A bar of one pixel is only rounding.
        const auto fit = [](float exact, int room) {
            return room - RoundToInt(exact) <= 1 ? room : RoundToInt(exact);
        };
        const int width = fit(Screen::Width * scale, frame.width);
        const int height = fit(Screen::Height * scale, frame.height);
        return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
    }

    float PixelsPerUnit() const { return static_cast<float>(height) / Screen::Height; }
    Vec2 ToPixels(Vec2 screenPoint) const {
        return Vec2(x, y) + screenPoint / Screen::Size * Vec2(width, height);
    }
    Vec2 ToScreen(Vec2 pixel) const { return (pixel - Vec2(x, y)) / Vec2(width, height) * Screen::Size; }
};

}  // namespace zb
