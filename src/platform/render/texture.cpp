/*
 * Shares one texture per picture name and wrap mode, and makes pixels on request. Load reads just
 * the declared size; the pixels come later from Rasterise, through the paint function if the
 * texture has one and otherwise from its SVG file. Small pictures stay in the table for good,
 * large ones only as long as somebody holds them.
 */
#include "platform/render/texture.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/render/svg.h"
#include "platform/storage/resources.h"

namespace zb {

namespace {

/// In square units. A picture of this size is a backdrop, too costly to keep for a scene that may come back.
constexpr float LargeArea = 300'000;

struct LoadedTexture {
    std::weak_ptr<Texture> texture;
    /// Null for a large one.
    TexturePtr kept;
};

auto& LoadedTextures() {
    static std::map<std::pair<std::string, TextureWrap>, LoadedTexture> textures;
    return textures;
}

[[noreturn]] void ThrowBroken(const std::string& file) {
    throw FatalError(fmt::format("The picture {} is broken.", file));
}

}  // namespace

TexturePtr Texture::Load(const std::string& name, TextureWrap wrap) {
    // A load that throws leaves an entry with an expired pointer here, so the next call tries
    // again and Loaded passes over it.
    LoadedTexture& loaded = LoadedTextures()[{name, wrap}];
    TexturePtr texture = loaded.texture.lock();
    if (texture) return texture;

    const std::string file = "art/" + name + ".svg";
    const std::optional<Vec2> size = SvgSize(Resources::Require(file));
    if (!size) ThrowBroken(file);
    texture.reset(new Texture(*size, wrap));
    texture->_file = file;
    // A picture of 600 by 500 units has exactly 300,000 and is not kept; one of 500 by 500 is.
    loaded = {texture, size->x * size->y < LargeArea ? texture : nullptr};
    return texture;
}

TexturePtr Texture::Painted(Vec2 size, std::function<Bitmap()> paint, TextureWrap wrap, bool mipmaps) {
    TexturePtr texture(new Texture(size, wrap));
    texture->_paint = std::move(paint);
    texture->_mipmaps = mipmaps;
    return texture;
}

std::vector<TexturePtr> Texture::Loaded() {
    std::vector<TexturePtr> textures;
    for (const auto& [key, loaded] : LoadedTextures())
        if (TexturePtr texture = loaded.texture.lock()) textures.push_back(std::move(texture));
    return textures;
}

Bitmap Texture::Rasterise(PixelSize size) const {
    if (_paint) return _paint();
    std::optional<Bitmap> bitmap = RasteriseSvg(Resources::Require(_file), size);
    if (!bitmap) ThrowBroken(_file);
    return std::move(*bitmap);
}

}  // namespace zb
