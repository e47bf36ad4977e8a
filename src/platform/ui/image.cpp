/*
 * Draws a sprite as a grid of up to nine quads. Four cuts along each axis pair a drawn position
 * with a share of the picture; Slice places them by the border, Truncate pulls them back for a
 * partial fill, and Draw makes quads from neighbouring cuts. An image without a border takes the
 * same path, with its outer strips empty.
 */
#include "platform/ui/image.h"

#include <array>

namespace zb {
namespace {

/// A line across the picture: where it is drawn, and how far through the picture it runs.
struct Cut {
    float position;
    float share;
};
using Cuts = std::array<Cut, 4>;

// A picture 100 wide with borders of 10, drawn over 0..200 at scale 1, gets cuts at 0, 10, 190 and
// 200 with shares 0, 0.1, 0.9 and 1.
Cuts Slice(float min, float max, float lowShare, float highShare, float drawnSize) {
    return {{{min, 0},
             {min + lowShare * drawnSize, lowShare},
             {max - highShare * drawnSize, 1 - highShare},
             {max, 1}}};
}

/// Pulls every cut beyond that share of the length back to it.
void Truncate(Cuts& cuts, float amount) {
    if (amount >= 1) return;
    const float end = Lerp(cuts.front().position, cuts.back().position, amount);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        if (cuts[i].position <= end) continue;
        // Uses the cut before, which may itself have been pulled back. Half of the example at
        // Slice ends at 100: the third cut gets share 0.5, and the last, measured from there, gets
        // 0.5 too and leaves an empty strip.
        const float t = InverseLerp(cuts[i - 1].position, cuts[i].position, end);
        cuts[i] = {end, Lerp(cuts[i - 1].share, cuts[i].share, t)};
    }
}

/// Both axes shrink alike, so that round corners stay round.
float FittingScale(const Insets& border, Vec2 size, float wanted) {
    // Borders of 20 on both sides in a width of 20 limit the scale to 0.5, so they meet without
    // crossing. An axis without a border sets no limit.
    const Vec2 rim(border.left + border.right, border.bottom + border.top);
    for (int i : {0, 1})
        if (rim[i] > 0) wanted = std::min(wanted, size[i] / rim[i]);
    return wanted;
}

}  // namespace

Image::Image(Sprite sprite, const Color& color) : _sprite(std::move(sprite)) { SetColor(color); }

Rect Image::PictureRect() const {
    Rect rect = GetRect().LocalRect();
    if (!preserveAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite.Size();
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its
    // size, and is drawn 100 by 100.
    const Vec2 half = _sprite.Size() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(DrawList& list) {
    const Color color = DrawColor();
    if (color.a <= 0) return;

    const Rect rect = PictureRect();
    const Insets& border = _sprite.border;
    // Without a sprite, 1 keeps the divisions below defined.
    const Vec2 natural = _sprite ? _sprite.Size() : Vec2(1);
    const Vec2 drawn = natural * FittingScale(border, rect.Size(), borderScale);
    Cuts columns = Slice(rect.min.x, rect.max.x, border.left / natural.x, border.right / natural.x, drawn.x);
    Cuts rows = Slice(rect.min.y, rect.max.y, border.bottom / natural.y, border.top / natural.y, drawn.y);
    Truncate(fillDirection == FillDirection::Right ? columns : rows, _fillAmount);

    const auto corner = [&](std::size_t column, std::size_t row) {
        const Vec3 local(columns[column].position, rows[row].position, 0);
        // Rows count upwards while the texture's v runs downwards, hence 1 - share.
        return Vertex2D{
            Vec2(Object().TransformPoint(local)), {columns[column].share, 1 - rows[row].share}, color, {}};
    };
    list.SetBrush(_sprite.texture, _material);
    for (std::size_t y = 0; y + 1 < rows.size(); ++y)
        for (std::size_t x = 0; x + 1 < columns.size(); ++x)
            if (columns[x].position < columns[x + 1].position && rows[y].position < rows[y + 1].position)
                list.AddQuad({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
}

}  // namespace zb
