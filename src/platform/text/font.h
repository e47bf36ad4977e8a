#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zb {

/// Measured from the pen's place on the baseline, in shares of the text's size.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Rect ink{};

    bool IsVisible() const { return ink.Width() > 0; }
};

/// A typeface. Measuring draws nothing. Main thread only.
class Font {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";

    /// Throws FatalError if the file is missing or broken.
    explicit Font(const char* path);
    /// The one that every label is set in.
    static Font& Default();

    /// A character that the font lacks gives a question mark. The reference stays good.
    const Glyph& GlyphFor(char32_t code);
    float CapHeight() { return GlyphFor(U'H').ink.max.y; }

    /// Paints the glyph at `size` pixels, with its pen at `pen` pixels from the bottom left.
    void Rasterize(const Glyph& glyph, float size, Vec2 pen, GreyImage& image);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    Glyph Measure(char32_t code);

    std::string _bytes;  ///< The face reads them for as long as it lives.
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    FT_FaceRec_* _face = nullptr;  ///< Owned by the library.
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace zb
