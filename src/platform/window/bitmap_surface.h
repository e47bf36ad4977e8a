#pragma once

#include <SDL_surface.h>

#include <memory>

#include "platform/render/texture.h"

namespace zb {

/// Shows a bitmap to SDL without copying it.
inline auto SurfaceOver(Bitmap& bitmap) {
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
}

}  // namespace zb
