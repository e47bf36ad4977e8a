#pragma once

#include <optional>
#include <string_view>

#include "platform/render/texture.h"

namespace zb {

/// The size that the document declares; nothing if it declares none or is cut short.
std::optional<Vec2> SvgSize(std::string_view document);

/// The picture fills the bitmap exactly, so that it can be tiled. Any thread.
std::optional<Bitmap> RasteriseSvg(std::string_view document, PixelSize pixels);

}  // namespace zb
