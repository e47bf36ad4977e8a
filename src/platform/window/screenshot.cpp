/*
 * Draws one frame off screen at a fixed size, reads it back and writes it to a file, turning a
 * failed write into an exception that names the file.
 */
#include "platform/window/screenshot.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/window/bitmap_surface.h"
#include "platform/window/offscreen_display.h"

namespace zb {

void SaveScreenshot(const Path& file) {
    OffscreenDisplay display({540, 1169}, FullQuality);
    display.Draw();
    Bitmap picture = display.Read();
    if (IMG_SavePNG(SurfaceOver(picture).get(), file.c_str()) != 0)
        throw std::runtime_error(
            fmt::format("Can't save the screenshot {}: {}", file.string(), SDL_GetError()));
}

}  // namespace zb
