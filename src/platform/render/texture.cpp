#include "platform/render/texture.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/render/svg.h"
#include "platform/storage/resources.h"

namespace zb {

namespace {

constexpr float LongestSideInPixels = 4096;

[[noreturn]] void ThrowBroken(const std::string& file) {
    throw FatalError(fmt::format("The picture {} is broken.", file));
}

}  // namespace

TexturePtr Texture::Load(const std::string& name, TextureWrap wrap) {
    static std::map<std::pair<std::string, TextureWrap>, TexturePtr> loaded;
    TexturePtr& texture = loaded[{name, wrap}];
    if (texture) return texture;

    const std::string file = "art/" + name + ".svg";
    const std::optional<Vec2> size = SvgSize(Resources::Require(file));
    if (!size) ThrowBroken(file);
    texture.reset(new Texture(*size, wrap));
    texture->_file = file;
    return texture;
}

TexturePtr Texture::Painted(Vec2 size, std::function<Bitmap()> paint, TextureWrap wrap, bool mipmaps) {
    TexturePtr texture(new Texture(size, wrap));
    texture->_paint = std::move(paint);
    texture->_mipmaps = mipmaps;
    return texture;
}

Bitmap Texture::Rasterise(float pixelsPerUnit) const {
    if (_paint) return _paint();
    const float scale = std::min(pixelsPerUnit, LongestSideInPixels / std::max(_size.x, _size.y));
    std::optional<Bitmap> bitmap = RasteriseSvg(Resources::Require(_file), scale);
    if (!bitmap) ThrowBroken(_file);
    return std::move(*bitmap);
}

}  // namespace zb
