/*
 * Keeps a copy of each texture on the graphics card, rasterised at the size that the screen's
 * density and the magnification call for. Bind uploads at once if the copy's revision is out of
 * date. A copy that is merely too small is shown as it is and noted, and PrepareUnseen has a
 * larger one rasterised on another thread, along with loaded textures that haven't been shown yet.
 * The worker makes no OpenGL calls: uploads wait for the next PrepareUnseen. Bind also picks the
 * cheapest sampler that suits the size on screen.
 */
#include "platform/render/gl/texture_cache.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

#include "platform/input/screen.h"

namespace zb {

namespace {

// In pixels, before SideInPixels rounds: a repeating side of 4000 still becomes 4096.
constexpr float LongestSide = 4000;
/// A picture may be shown this much too large, as in a bounce, before it is rasterised again.
constexpr float TolerableMagnification = 1.3f;
constexpr float MostMagnification = 4;
/// The same for a window that is being dragged to a new size.
constexpr float TolerableDensityChange = 1.1f;
constexpr float LeastShareWithoutMipmaps = 0.6f;
/// Shapes that are painted over each other lose a little to rounding.
constexpr std::uint8_t LeastOpaqueAlpha = 252;
constexpr std::size_t PreparedAtOnce = 4;

/// A software rasteriser compiles a shader anew for each mix of sides that are powers of two and sides that
/// are not. So tiles always have such sides, which repeat fastest, and other pictures never do.
int SideInPixels(float exact, TextureWrap wrap) {
    // A side of 8 stays 8 if it repeats and becomes 9 if not; a side of 5 becomes 8 or stays 5.
    // The least is 3 because 1 would be raised to 2, again a power of two.
    const auto side = static_cast<unsigned>(std::max(3, RoundToInt(exact)));
    if (wrap == TextureWrap::Repeat) return static_cast<int>(std::bit_ceil(side));
    return static_cast<int>(std::has_single_bit(side) ? side + 1 : side);
}

bool HasOnlyRed(const Bitmap& bitmap) {
    // True at one byte a pixel, where an RGBA bitmap has four.
    return std::ssize(bitmap.pixels) == std::ptrdiff_t{bitmap.width} * bitmap.height;
}

bool HasClearPixel(const Bitmap& bitmap) {
    // Looks at every fourth byte, so it expects RGBA. An alpha of 251 counts as clear, 252
    // doesn't.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        if (bitmap.pixels[alpha] < LeastOpaqueAlpha) return true;
    return false;
}

void SetUpSampler(GLuint sampler, GLint filter) {
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(sampler, scaling, filter);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, side, GL_CLAMP_TO_EDGE);
}

bool HasExtension(const char* name) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

TexturePtr BlankTexture(TextureWrap wrap) {
    const int side = SideInPixels(7, wrap);
    Bitmap white{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 255)};
    return Texture::Painted(
        Vec2(1), [white] { return white; }, wrap);
}

TextureCache::TextureCache(bool fineFiltering)
    : _fineFiltering(fineFiltering),
      _hasAnisotropy(HasExtension("GL_EXT_texture_filter_anisotropic")),
      _white(BlankTexture(TextureWrap::Clamp)) {
    // Rows are tightly packed. By default OpenGL expects them to start at multiples of 4 bytes,
    // and would misread a red-only picture 7 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetUpSampler(_withoutMipmaps, GL_LINEAR);
    SetUpSampler(_unfiltered, GL_NEAREST);
}

void TextureCache::BeginFrame(float pixelsPerUnit) {
    _shownPixelsPerUnit = pixelsPerUnit;
    // The density for rasterising only rises, and only by more than a tenth: from 100, 109 changes
    // nothing and 111 is taken over. The shown density follows exactly, as samplers are chosen by
    // it.
    if (pixelsPerUnit > _pixelsPerUnit * TolerableDensityChange) _pixelsPerUnit = pixelsPerUnit;
    // A count of 1 means that only the cache still holds the texture. The white one survives
    // because _white holds it too.
    std::erase_if(_copies, [](const auto& entry) { return entry.second.source.use_count() == 1; });
}

void TextureCache::Bind(int unit, const TexturePtr& texture, float magnification) {
    if (!texture) return Bind(unit, _white, magnification);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    Copy& copy = CopyOf(texture);
    const PixelSize needed = NeededSize(*texture, magnification);
    if (copy.revision != texture->Revision()) {
        Upload(copy, *texture, texture->Rasterise(needed));
    } else {
        // A picture that grows, as in a bounce, is shown a little soft until its larger copy is ready.
        if (copy.size.width < needed.width)
            copy.wantedMagnification = std::max(copy.wantedMagnification, magnification);
        glBindTexture(GL_TEXTURE_2D, copy.name);
    }

    const GLuint sampler = CheapestSampler(copy, magnification);
    // Sampler 0 leaves the texture's own settings in force, the one case in which mipmaps are
    // read. MakeMipmaps works on the bound texture, and both branches above have bound it to the
    // active unit.
    if (sampler == 0 && texture->HasMipmaps()) MakeMipmaps(copy);
    glBindSampler(static_cast<GLuint>(unit), sampler);
}

// Says no until the current revision is uploaded, since only then are the pixels known. A null
// texture is drawn as white, and so is opaque.
bool TextureCache::IsOpaque(const TexturePtr& texture) const {
    if (!texture) return true;
    const auto copy = _copies.find(texture.get());
    return copy != _copies.end() && copy->second.revision == texture->Revision() && copy->second.isOpaque;
}

// Choosing a mipmap, and filtering, each cost a software rasteriser as much as reading the texel.
GLuint TextureCache::CheapestSampler(const Copy& copy, float magnification) const {
    const Texture& texture = *copy.source;
    if (copy.source == _white) return _unfiltered;
    // Both samplers clamp at the edges, so a repeating texture needs its own settings.
    if (texture.Wrap() == TextureWrap::Repeat) return 0;

    const auto texels = static_cast<float>(copy.size.width);
    const float pixels = texture.Size().x * magnification * _shownPixelsPerUnit;
    // Narrower pictures drift and turn, which would show.
    const bool isBackdrop = texture.Size().x >= Screen::Width;
    // Here a texel falls on about one pixel, so filtering would hardly change the picture.
    if (!_fineFiltering && isBackdrop && std::abs(pixels - texels) < 1) return _unfiltered;
    // A copy of 200 texels does without mipmaps from 120 pixels upwards. Drawn smaller, it would
    // skip texels and shimmer.
    return pixels >= texels * LeastShareWithoutMipmaps ? GLuint{_withoutMipmaps} : 0;
}

// Takes in a finished batch, then starts the next. True means that work is under way and another
// call is needed to collect it; false means that nothing is left to prepare.
bool TextureCache::PrepareUnseen() {
    const auto isTooSmall = [this](const TexturePtr& texture) {
        return CopyOf(texture).size.width < NeededSize(*texture, 1).width;
    };
    if (_preparing.valid()) {
        // A wait of zero only asks, so the drawing thread isn't held up.
        if (_preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        for (const auto& [texture, bitmap] : _preparing.get()) {
            Copy& copy = CopyOf(texture);
            // The copy may have been uploaded by Bind in the meantime, and a smaller bitmap must
            // not replace it.
            if (copy.size.width < bitmap.width) Upload(copy, *texture, bitmap);
        }
    }

    std::vector<std::pair<TexturePtr, PixelSize>> wanted;
    for (auto& [source, copy] : _copies) {
        // Requests beyond the limit keep their wantedMagnification and wait for a later call.
        if (wanted.size() == PreparedAtOnce) break;
        if (copy.wantedMagnification == 0) continue;
        // Clears the request as it is read, so it isn't served twice; Bind notes it again if the
        // copy is still too small.
        const PixelSize size = NeededSize(*source, std::exchange(copy.wantedMagnification, 0.0f));
        if (copy.size.width < size.width) wanted.emplace_back(copy.source, size);
    }
    for (const TexturePtr& texture : Texture::Loaded())
        if (wanted.size() < PreparedAtOnce && isTooSmall(texture))
            wanted.emplace_back(texture, NeededSize(*texture, 1));
    if (wanted.empty()) return false;
    // The worker gets its own list of textures, which keeps them alive while it runs, and touches
    // nothing of the cache.
    _preparing = std::async(std::launch::async, [wanted = std::move(wanted)] {
        std::vector<Prepared> prepared;
        for (const auto& [texture, size] : wanted) prepared.push_back({texture, texture->Rasterise(size)});
        return prepared;
    });
    return true;
}

TextureCache::Copy& TextureCache::CopyOf(const TexturePtr& texture) {
    Copy& copy = _copies[texture.get()];
    if (!copy.source) copy.source = texture;
    return copy;
}

PixelSize TextureCache::NeededSize(const Texture& texture, float magnification) const {
    if (!texture.IsScalable()) return {};
    // Goes up in whole steps, so a growing picture isn't rasterised for every frame: a
    // magnification of 1.2 gives 1, 1.5 gives 2, and 10 is held to 4.
    const float steps =
        std::clamp(std::ceil(magnification / TolerableMagnification), 1.0f, MostMagnification);
    const Vec2 size = texture.Size();
    // One factor for both sides keeps the proportions. A picture of 20 by 10 units at 108 pixels a
    // unit needs 2160 by 1080; at step 2 the limit of 4000 / 20 = 200 applies, giving 4000 by 2000
    // before rounding.
    const Vec2 pixels = size * std::min(_pixelsPerUnit * steps, LongestSide / std::max(size.x, size.y));
    return {SideInPixels(pixels.x, texture.Wrap()), SideInPixels(pixels.y, texture.Wrap())};
}

void TextureCache::Upload(Copy& copy, const Texture& texture, const Bitmap& bitmap) const {
    copy.size = {bitmap.width, bitmap.height};
    copy.revision = texture.Revision();
    // Mipmaps made from the old picture no longer fit, so MakeMipmaps has to run again.
    copy.hasMipmaps = false;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Or the driver sets room aside for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const bool onlyRed = HasOnlyRed(bitmap);
    // A red-only picture has no alpha to check and is taken as not opaque.
    copy.isOpaque = !onlyRed && !HasClearPixel(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, onlyRed ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                 onlyRed ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const bool repeats = texture.Wrap() == TextureWrap::Repeat;
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (repeats && _fineFiltering && _hasAnisotropy)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
}

// Only on demand: the largest pictures are never shown small.
void TextureCache::MakeMipmaps(Copy& copy) const {
    // Does the work once for each upload, however often the texture is bound.
    if (std::exchange(copy.hasMipmaps, true)) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    // Upload left a filter that ignores mipmaps, so they would go unused without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace zb
