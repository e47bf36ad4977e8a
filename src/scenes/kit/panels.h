#pragma once

#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"

namespace zb::kit {

/// A plate with a label on it. As a parent or a neighbour it stands for the plate.
struct LabelledPlate {
    Image& plate;
    Label& label;

    operator Node() const { return plate; }
};

/// A popup's object: as large as `layer`, and hidden until it is opened.
template <class T>
T& Popup(Node layer, std::string name) {
    return Hidden(Cover(layer, std::move(name))).Add<T>();
}

/// A cream panel with a thick border and a ribbon across its top edge; the label is the ribbon's headline.
/// The cream is free from 130 below the top, 70 from the sides and 90 above the bottom.
LabelledPlate Panel(Node parent, std::string headline, Vec2 size, Hue hue = Hue::Blue, Place place = {});
/// A ribbon with an arched headline that reveals itself.
LabelledPlate Ribbon(Node parent, std::string headline, Hue hue, Place place = {}, float width = 860);

/// A sunken area on cream.
Image& Inset(Node parent, Vec2 size, Place place = {});
/// A raised cream tile.
Image& Card(Node parent, Vec2 size, Place place = {});
Image& Card(Node parent, Vec2 size, Hue hue, Place place = {});

/// A small disc with a count on it; leave the text empty to put an icon there.
LabelledPlate Badge(Node parent, std::string text, Hue hue, Place place = {}, float size = 90);
/// A small rounded plate with a word or two, such as "Hard" or "Free".
LabelledPlate Tag(Node parent, std::string text, Hue hue, Vec2 size, Place place = {});

enum class Tail { None, Up, Down };
/// A speech bubble with wrapped text. Its tail is `tailX` to the right of its middle.
LabelledPlate Bubble(Node parent, std::string text, Vec2 size, Place place = {}, Tail tail = Tail::None,
                     float tailX = 0);

}  // namespace zb::kit
