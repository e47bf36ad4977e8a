#include "platform/text/text_layout.h"

#include <limits>

#include "platform/text/font.h"

namespace zb {
namespace {

// Lengths in this file are shares of the text's size, unless they are the rectangle's.
constexpr float LineHeight = 1.2f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Wrapped text is tried this much smaller each time, as a smaller size may save a line.
constexpr float ShrinkStep = 0.97f;

struct Line {
    std::size_t begin = 0;
    /// Without the spaces at its end.
    float width = 0;
};

float AdvanceOf(const RichCharacter& character) { return Font::Default().GlyphFor(character.code).advance; }

/// A word is never split: one that is too long makes its line too wide.
std::vector<Line> BreakLines(std::span<const RichCharacter> text, float maxWidth) {
    std::vector<Line> lines(1);
    float spaces = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i].code == U'\n') {
            lines.push_back({++i, 0});
            spaces = 0;
        } else if (text[i].code == U' ') {
            spaces += AdvanceOf(text[i++]);
        } else {
            Line word{i, 0};
            while (i < text.size() && text[i].code != U' ' && text[i].code != U'\n')
                word.width += AdvanceOf(text[i++]);
            if (lines.back().width > 0 && lines.back().width + spaces + word.width > maxWidth)
                lines.push_back(word);
            else
                lines.back().width += spaces + word.width;
            spaces = 0;
        }
    }
    return lines;
}

float WidthOf(const std::vector<Line>& lines) { return std::ranges::max(lines, {}, &Line::width).width; }

/// From the first baseline to the last.
float DropOf(const std::vector<Line>& lines, const LabelStyle& style) {
    return static_cast<float>(lines.size() - 1) * LineHeight * style.lineSpacing;
}

std::vector<Line> ShrinkToFit(std::span<const RichCharacter> text, const LabelStyle& style, Vec2 room,
                              float& size) {
    for (int i : {0, 1})
        if (room[i] <= 0) room[i] = Unlimited;
    const float rim = 2 * style.outlineWidth;
    while (true) {
        auto lines = BreakLines(text, style.wraps ? room.x / size - rim : Unlimited);
        const float largest = std::min(room.x / (WidthOf(lines) + rim), room.y / (DropOf(lines, style) + 1));
        if (!style.wraps || largest >= size * ShrinkStep) {
            size = std::min(size, largest);
            return lines;
        }
        size *= ShrinkStep;
    }
}

float StartOf(const Line& line, const LabelStyle& style, const Rect& rect, float size) {
    if (style.align == TextAlign::Left) return rect.min.x + style.outlineWidth * size;
    if (style.align == TextAlign::Right) return rect.max.x - (line.width + style.outlineWidth) * size;
    return rect.Center().x - line.width * size / 2;
}

}  // namespace

TextLayout TextLayout::Fit(std::span<const RichCharacter> text, const LabelStyle& style, const Rect& rect) {
    float size = style.size;
    const auto lines = ShrinkToFit(text, style, rect.Size(), size);
    TextLayout layout{size, WidthOf(lines) * size, {}};

    // It is the capitals that look centred, not the font's whole line.
    Font& font = Font::Default();
    Vec2 pen(0, rect.Center().y + (DropOf(lines, style) - font.CapHeight()) * size / 2);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        pen.x = StartOf(lines[row], style, rect, size);
        const std::size_t end = row + 1 < lines.size() ? lines[row + 1].begin : text.size();
        for (std::size_t i = lines[row].begin; i < end; ++i) {
            const Glyph& glyph = font.GlyphFor(text[i].code);
            layout.characters.push_back({&glyph, pen});
            pen.x += glyph.advance * size;
        }
        pen.y -= LineHeight * style.lineSpacing * size;
    }
    return layout;
}

}  // namespace zb
