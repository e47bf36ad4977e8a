#include "platform/render/texture.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/render/svg.h"
#include "platform/storage/resources.h"

namespace zb {

namespace {

std::vector<TexturePtr>& LoadedTextures() {
    static std::vector<TexturePtr> textures;
    return textures;
}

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
    LoadedTextures().push_back(texture);
    return texture;
}

TexturePtr Texture::Painted(Vec2 size, std::function<Bitmap()> paint, TextureWrap wrap, bool mipmaps) {
    TexturePtr texture(new Texture(size, wrap));
    texture->_paint = std::move(paint);
    texture->_mipmaps = mipmaps;
    return texture;
}

const std::vector<TexturePtr>& Texture::Loaded() { return LoadedTextures(); }

Bitmap Texture::Rasterise(PixelSize size) const {
    if (_paint) return _paint();
    std::optional<Bitmap> bitmap = RasteriseSvg(Resources::Require(_file), size);
    if (!bitmap) ThrowBroken(_file);
    return std::move(*bitmap);
}

}  // namespace zb
