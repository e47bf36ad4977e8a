/*
 * Loads art and puts it on screen as images. The table of plates decides two things by the start
 * of an art's name: the borders that Art loads it with, and whether Picture stretches it or keeps
 * its aspect.
 */
#include "scenes/kit/pictures.h"

namespace zb::kit {
namespace {

struct Plate {
    std::string_view prefix;
    Insets border;
};

/// The first match counts.
constexpr Plate Plates[] = {
    {"kit/button_", {66, 80, 66, 70}},  {"kit/panel_", {112, 140, 112, 122}},
    {"kit/card_", {56, 72, 56, 58}},    {"kit/inset", Insets::All(58)},
    {"kit/pill", {50, 54, 50, 48}},     {"kit/bar_track", {33, 31, 33, 31}},
    {"kit/bar_fill", {25, 23, 25, 23}}, {"kit/bubble_tail", {}},
    {"kit/bubble", {60, 78, 60, 60}},   {"kit/sign_", {56, 78, 56, 62}},
    {"kit/tag_", {38, 44, 38, 36}},     {"kit/tab_selected", {72, 0, 72, 72}},
    {"kit/tab", {0, 0, 0, 32}},
};

// Longer prefixes must stand before shorter ones they begin with: "kit/tab_selected" would
// otherwise get the borders of "kit/tab", as "kit/tab_separator" does. Gives null for art that is
// no plate; otherwise the pointer is into the constant table and stays valid.
const Plate* FindPlate(std::string_view art) {
    for (const Plate& plate : Plates)
        if (art.starts_with(plate.prefix)) return &plate;
    return nullptr;
}

}  // namespace

Sprite Art(const std::string& name) {
    // An empty name loads nothing and gives an empty sprite, which a rule can replace later.
    if (name.empty()) return {};
    const Plate* plate = FindPlate(name);
    return Sprite::Load(name, plate ? plate->border : Insets{});
}

std::array<Sprite, 3> ArtByDifficulty(std::string_view art) {
    std::array<Sprite, 3> sprites;
    // Follows the order of DifficultyHues, so the names end in "_blue", "_red" and "_purple".
    std::ranges::transform(DifficultyHues, sprites.begin(), [art](Hue hue) { return Art(InHue(art, hue)); });
    return sprites;
}

Image& Picture(Node parent, const std::string& art, Vec2 size, Place place) {
    auto& image = Group(parent, art.empty() ? "Picture" : art, size, place).Object().Add<Image>(Art(art));
    image.preserveAspect = !FindPlate(art);
    return image;
}

Image& Picture(Node parent, const std::string& art, Place place) {
    return Picture(parent, art, Art(art).Size(), place);
}

Image& Icon(Node parent, const std::string& name, float size, Place place) {
    return Picture(parent, "icons/" + name, Vec2(size), place);
}

Image& Backdrop(Node parent, const std::string& art) {
    auto& image = Cover(parent, "Backdrop").Object().Add<Image>(Art(art));
    image.catchesPointer = true;
    return image;
}

Image& Tint(Node parent, const Color& color) {
    auto& image = Cover(parent, "Tint").Object().Add<Image>(Sprite{}, color);
    image.catchesPointer = true;
    return image;
}

Image& ProgressBar(Node parent, Vec2 size, Place place) {
    auto& track = Picture(parent, "kit/bar_track", size, place);
    track.borderScale = size.y / track.GetSprite().Size().y;
    // Takes a quarter of the height off both dimensions: a track of 400 by 40 holds a bar of 390
    // by 30, with 5 free all round.
    auto& bar = Picture(track, "kit/bar_fill_green", size - size.y / 4);
    bar.borderScale = track.borderScale;
    return bar;
}

}  // namespace zb::kit
