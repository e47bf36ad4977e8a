/*
 * Packs glyphs into pages, row by row, and remembers each one's cell by its glyph index. Placing a
 * glyph only reserves room, queues it on the page and invalidates the texture. The drawing is left
 * to the page's paint callback, which rasterizes the queue at a larger scale and copies in the
 * distance fields.
 */
#include "platform/text/glyph_atlas.h"

#include <utility>

namespace zb {
namespace {

constexpr int Oversampling = 3;

glm::ivec2 TexelsOf(const Glyph& glyph) {
    // Rounded up so that the reach is not cut: ink 0.7 high needs (0.7 + 0.5) * 64 = 76.8, so 77
    // texels.
    return glm::ceil((glyph.ink.Size() + 2 * GlyphAtlas::Reach) * GlyphAtlas::Resolution);
}

GreyImage FieldOf(const Glyph& glyph) {
    const float size = GlyphAtlas::Resolution * Oversampling;
    // An exact multiple, so the reduced field is just as large as the room reserved for it.
    const glm::ivec2 pixels = TexelsOf(glyph) * Oversampling;
    GreyImage coverage(pixels.x, pixels.y);
    // Puts the cell's bottom left corner at the image's: a cell that starts at -0.25 sets the pen
    // at 48.
    Font::Default().Rasterize(glyph, size, -GlyphAtlas::CellBounds(glyph).min * size, coverage);
    return MakeDistanceField(coverage, Oversampling, GlyphAtlas::Reach * GlyphAtlas::Resolution);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    for (char32_t code = U'!'; code <= U'~'; ++code) CellOf(Font::Default().GlyphFor(code));
}

Rect GlyphAtlas::CellBounds(const Glyph& glyph) {
    const Vec2 min = glyph.ink.min - Reach;
    // Uses the rounded size, as the cell's texels do, or the glyph would be stretched.
    return {min, min + Vec2(TexelsOf(glyph)) / Resolution};
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(const Glyph& glyph) {
    const auto known = _cells.find(glyph.index);
    return known != _cells.end() ? known->second : _cells[glyph.index] = Place(glyph);
}

GlyphAtlas::Cell GlyphAtlas::Place(const Glyph& glyph) {
    const glm::ivec2 size = TexelsOf(glyph);
    Page& page = PageWithRoomFor(size.x, size.y);
    const Vec2 corner(page.nextLeft, page.rowTop);
    // The pointer is read only when the page is painted, so the glyph must live until then.
    page.unpainted.push_back({&glyph, page.nextLeft, page.rowTop});
    page.nextLeft += size.x;
    page.rowBottom = std::max(page.rowBottom, page.rowTop + size.y);
    page.texture->Invalidate();
    return {page.texture, {corner / Vec2(PageSize), (corner + Vec2(size)) / Vec2(PageSize)}};
}

GlyphAtlas::Page& GlyphAtlas::PageWithRoomFor(int width, int height) {
    if (!_pages.empty()) {
        Page& last = _pages.back();
        if (last.nextLeft + width > PageSize) {
            last.nextLeft = 0;
            // The new row starts below the tallest cell of the last one.
            last.rowTop = last.rowBottom;
        }
        if (last.rowTop + height <= PageSize) return last;
    }
    // A deque does not move its pages when one is added at the end, so the callback's reference
    // stays valid.
    Page& page = _pages.emplace_back();
    page.texture = Texture::Painted(
        Vec2(PageSize), [&page] { return page.Paint(); }, TextureWrap::Clamp, false);
    return page;
}

Bitmap GlyphAtlas::Page::Paint() {
    // Emptying the queue paints each glyph once; `fields` keeps the earlier ones.
    for (const Placement& placement : std::exchange(unpainted, {})) {
        GreyImage field = FieldOf(*placement.glyph);
        for (int y = 0; y < field.height; ++y)
            std::copy_n(&field.At(0, y), field.width, &fields.At(placement.left, placement.top + y));
    }
    return {PageSize, PageSize, fields.pixels};
}

}  // namespace zb
