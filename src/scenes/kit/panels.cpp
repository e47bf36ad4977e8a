/*
 * Assembles plates with their labels from Picture, Text and Headline. Sizes and offsets inside a
 * ribbon, badge or tag are shares of its own size, so the parts keep their proportions, whereas a
 * bubble has fixed margins and a fixed text size.
 */
#include "scenes/kit/panels.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace zb::kit {

LabelledPlate Panel(Node parent, std::string headline, Vec2 size, Hue hue, Place place) {
    auto& plate = Picture(parent, InHue("kit/panel", hue), size, place);
    plate.catchesPointer = true;
    // The ribbon sticks out 40 on either side until it reaches 1030, so panels wider than 950 get
    // less overhang.
    const float ribbonWidth = std::min(size.x + 80, 1030.0f);
    return {plate, Ribbon(plate, std::move(headline), hue, Top(0), ribbonWidth).label};
}

LabelledPlate Ribbon(Node parent, std::string headline, Hue hue, Place place, float width) {
    const std::string art = InHue("kit/ribbon", hue);
    const Vec2 natural = Art(art).Size();
    // One factor drives the whole ribbon. At half the natural width the text size is 44, its room
    // 290 by 62 and its drop 13.
    const float scale = width / natural.x;
    auto& plate = Picture(parent, art, natural * scale, place);
    return {plate, Headline(plate, std::move(headline), Outlined(88 * scale, hue), Vec2(580, 124) * scale,
                            At(0, 33 * scale), 26 * scale)};
}

Image& Inset(Node parent, Vec2 size, Place place) { return Picture(parent, "kit/inset", size, place); }

Image& Card(Node parent, Vec2 size, Place place) { return Picture(parent, "kit/card_cream", size, place); }

Image& Card(Node parent, Vec2 size, Hue hue, Place place) {
    return Picture(parent, InHue("kit/card", hue), size, place);
}

LabelledPlate Badge(Node parent, std::string text, Hue hue, Place place, float size) {
    auto& plate = Picture(parent, InHue("kit/badge", hue), Vec2(size), place);
    return {plate, Text(plate, std::move(text), Outlined(size * 0.55f, hue), Vec2(size * 0.74f),
                        At(0, size * 0.03f))};
}

LabelledPlate Tag(Node parent, std::string text, Hue hue, Vec2 size, Place place) {
    auto& plate = Picture(parent, InHue("kit/tag", hue), size, place);
    // Shrinks the fixed borders along with the height, so that the rounded ends keep their shape.
    plate.borderScale = size.y / plate.GetSprite().Size().y;
    const Vec2 room{size.x - size.y * 0.4f, size.y * 0.8f};
    return {plate, Text(plate, std::move(text), Outlined(size.y * 0.54f, hue), room, At(0, size.y * 0.08f))};
}

LabelledPlate Bubble(Node parent, std::string text, Vec2 size, Place place, Tail tail, float tailX) {
    auto& plate = Picture(parent, "kit/bubble", size, place);
    if (tail == Tail::Down) Picture(plate, "kit/bubble_tail", Bottom(-4, tailX));
    // A negative distance from the top lies above it: the tail's centre is 19 over the edge,
    // turned to point up.
    if (tail == Tail::Up)
        Picture(plate, "kit/bubble_tail", Top(-19, tailX)).Object().Rotate(axis::Forward, 180);
    // Moving the text up by 10 leaves 25 free above it, 45 below and 45 at the sides.
    return {plate, Text(plate, std::move(text), Wrapped(OnCream(60)), size - Vec2(90, 70), At(0, 10))};
}

}  // namespace zb::kit
