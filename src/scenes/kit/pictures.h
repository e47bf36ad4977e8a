#pragma once

#include "platform/ui/image.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"

namespace zb::kit {

/// The picture data/art/`name`.svg. The kit's plates (buttons, panels, cards, insets, pills, bars, signs,
/// bubbles, tabs) come with their borders, so they stretch to any size.
Sprite Art(const std::string& name);
/// A picture that comes in the hues of the difficulties, indexed by LevelDifficulty.
std::array<Sprite, 3> ArtByDifficulty(std::string_view art);

/// A plate is stretched to `size`; any other picture is fitted into it. An empty name leaves the choice to a
/// rule.
Image& Picture(Node parent, const std::string& art, Vec2 size, Place place = {});
/// At its natural size.
Image& Picture(Node parent, const std::string& art, Place place = {});
/// The square picture "icons/`name`".
Image& Icon(Node parent, const std::string& name, float size, Place place = {});

/// A picture over the whole of its parent, which stops the pointer.
Image& Backdrop(Node parent, const std::string& art);
/// Plain colour over the whole of its parent, which stops the pointer.
Image& Tint(Node parent, const Color& color = Night.WithAlpha(0.85f));

/// A groove with a bar in it. Gives the bar, whose fill amount shows the progress.
Image& ProgressBar(Node parent, Vec2 size, Place place = {});

}  // namespace zb::kit
