/*
 * Loads a font file into memory, opens it with FreeType, and measures and paints its glyphs.
 * Measures are taken unscaled and cached by character, so one set serves every text size. Measure
 * and Rasterize both load into the face's single glyph slot, so each call replaces the outline
 * that the last one left there.
 */
#include "platform/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/core/errors.h"
#include "platform/storage/files.h"

namespace zb {

// This discards the library's faces too, so `_face` needs no closing. `_bytes` is declared before
// `_library` and so outlives it.
void Font::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Font::Font(const char* path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("FreeType could not be started.");
    // Owned from here on, so the throws below still release it.
    _library.reset(library);
    constexpr std::size_t MaxFontBytes = 32 * MiB;
    try {
        _bytes = Files::Read(path, MaxFontBytes).value_or("");
    } catch (const std::system_error& error) {
        throw FatalError(fmt::format("{}. Install fonts-cherrybomb.", error.what()));
    }
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_bytes.size()), 0, &_face) != 0)
        throw FatalError(fmt::format("The font {} is missing or broken. Install fonts-cherrybomb.", path));
}

Font& Font::Default() {
    static Font font(DefaultPath);
    return font;
}

const Glyph& Font::GlyphFor(char32_t code) {
    const auto known = _glyphs.find(code);
    // An unordered_map never moves its elements when it grows, so layouts and the atlas can keep
    // pointers to these glyphs.
    return known != _glyphs.end() ? known->second : _glyphs[code] = Measure(code);
}

Glyph Font::Measure(char32_t code) {
    constexpr char32_t NoBreakSpace = 0xa0;
    // A line feed thus gets a glyph with no ink and no advance.
    if (code < U' ') return {};
    unsigned index = FT_Get_Char_Index(_face, code == NoBreakSpace ? U' ' : code);
    // Index 0 means that the font has no glyph for the character.
    if (index == 0) index = FT_Get_Char_Index(_face, U'?');
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0) return {};

    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    const float unit = 1 / static_cast<float>(_face->units_per_EM);
    // The bearing is the top of the ink, so taking off the height gives its bottom.
    const Vec2 min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * unit;
    return {index,
            static_cast<float>(metrics.horiAdvance) * unit,
            {min, min + Vec2(metrics.width, metrics.height) * unit}};
}

void Font::Rasterize(const Glyph& glyph, float size, Vec2 pen, GreyImage& image) {
    if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_SCALE) != 0) return;

    // Outlines are measured in 64ths of a pixel, and matrices in 65536ths.
    FT_Outline& outline = _face->glyph->outline;
    // At size 192 with 1000 units to the em this is 805306, which takes 1000 units to 12288 64ths,
    // or 192 pixels.
    const FT_Fixed scale = RoundToInt(size * 64 * 65536 / static_cast<float>(_face->units_per_EM));
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Translate(&outline, RoundToInt(pen.x * 64), RoundToInt(pen.y * 64));

    FT_Bitmap target{};
    target.width = static_cast<unsigned>(image.width);
    target.rows = static_cast<unsigned>(image.height);
    // A positive pitch puts the top row first, as GreyImage has it.
    target.pitch = image.width;
    target.buffer = image.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(_library.get(), &outline, &target);
}

}  // namespace zb
