#pragma once

#include <deque>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/text/font.h"

namespace zb {

/// The distance fields of the default font's glyphs, packed into textures. Main thread only.
///
/// The first text that reaches the screen brings all of printable ASCII with it, so that no later screen
/// stalls on a new letter. Any other glyph is added when it is first drawn.
class GlyphAtlas {
public:
    /// Texels to the text's size.
    static constexpr float Resolution = 64;
    /// How far a field reaches to either side of a glyph's edge, as a share of the text's size.
    static constexpr float Reach = 0.25f;

    struct Cell {
        TexturePtr texture;
        /// `min` is the top left.
        Rect uv;
    };

    static GlyphAtlas& Shared();
    /// What a glyph's cell covers: its ink and the reach around it, in the glyph's own measures.
    static Rect CellBounds(const Glyph& glyph);

    const Cell& CellOf(const Glyph& glyph);

private:
    static constexpr int PageSize = 1024;

    struct Placement {
        const Glyph* glyph;
        int left, top;
    };

    struct Page {
        TexturePtr texture;
        GreyImage fields{PageSize, PageSize};
        std::vector<Placement> unpainted;
        int nextLeft = 0, rowTop = 0, rowBottom = 0;

        Bitmap Paint();
    };

    GlyphAtlas();
    Cell Place(const Glyph& glyph);
    Page& PageWithRoomFor(int width, int height);

    std::deque<Page> _pages;
    std::unordered_map<unsigned, Cell> _cells;
};

}  // namespace zb
