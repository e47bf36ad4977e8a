#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace zb {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// RGBA with premultiplied alpha, top row first; or, with one byte a pixel, only red.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

enum class TextureWrap { Clamp, Repeat };

/// A picture for the renderer; (0, 0) is its top left and (1, 1) its bottom right. Main thread only.
/// No pixel is made before it is first drawn, so a run without a screen pays nothing.
class Texture {
public:
    /// The SVG file data/art/`name`.svg, shared by all who ask for it. Throws FatalError if it is missing or
    /// broken. It is rasterised as sharply as the screen needs; in the world, as if its units were Screen
    /// units.
    static TexturePtr Load(const std::string& name, TextureWrap wrap = TextureWrap::Clamp);
    /// A picture painted by code. `paint` runs before the first draw, and again after each Invalidate.
    static TexturePtr Painted(Vec2 size, std::function<Bitmap()> paint, TextureWrap wrap = TextureWrap::Clamp,
                              bool mipmaps = true);

    /// Its natural size; for interface art, in Screen units.
    Vec2 Size() const { return _size; }
    void Invalidate() { ++_revision; }

    // For the renderer.

    /// The pictures that were loaded so far: the small ones all, the large ones while they have an owner.
    static std::vector<TexturePtr> Loaded();
    /// Makes the pixels. Only a scalable picture heeds the size, and may do this on any thread.
    Bitmap Rasterise(PixelSize size) const;
    bool IsScalable() const { return !_paint; }
    TextureWrap Wrap() const { return _wrap; }
    bool HasMipmaps() const { return _mipmaps; }
    int Revision() const { return _revision; }

private:
    Texture(Vec2 size, TextureWrap wrap) : _size(size), _wrap(wrap) {}

    Vec2 _size;
    TextureWrap _wrap;
    std::string _file;
    std::function<Bitmap()> _paint;
    bool _mipmaps = true;
    int _revision = 0;
};

}  // namespace zb
