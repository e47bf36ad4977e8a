#pragma once

#include <span>
#include <vector>

#include "platform/text/label_style.h"
#include "platform/text/rich_text.h"

namespace zb {

struct Glyph;

struct PlacedCharacter {
    const Glyph* glyph;
    /// Where it starts, on its baseline.
    Vec2 pen;
};

/// Text broken into lines, shrunk to fit a rectangle and placed in it.
struct TextLayout {
    float size = 0;
    float width = 0;
    /// One for each character of the text.
    std::vector<PlacedCharacter> characters;

    static TextLayout Fit(std::span<const RichCharacter> text, const LabelStyle& style, const Rect& rect);
};

}  // namespace zb
