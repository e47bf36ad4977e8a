#pragma once

#include "foundation/labels/text_effects.h"
#include "platform/text/label.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"

namespace zb::kit {

/// White with a dark outline and a drop shadow: for everything that is not on cream.
LabelStyle Outlined(float size, const Color& outline = Navy);
/// The same for a plate of that hue.
LabelStyle Outlined(float size, Hue on);
/// Gold with a brown outline: for rewards and headlines in the dark.
LabelStyle Golden(float size);
/// Dark brown, for cream.
LabelStyle OnCream(float size);
/// `style`, breaking lines between words.
LabelStyle Wrapped(LabelStyle style);
LabelStyle Aligned(LabelStyle style, TextAlign align);

/// A label, which shrinks its text as far as it must to fit `size`.
Label& Text(Node parent, std::string text, const LabelStyle& style, Vec2 size, Place place = {});

/// An arch for TextEffects and TextCurver: 0 in the middle, -1 at both ends.
Curve ArchCurve();

/// An arched label whose letters pop up one by one whenever it is shown or its text changes.
/// `drop` is how far the ends of a text that fills the whole width hang below its middle.
Label& Headline(Node parent, std::string text, const LabelStyle& style, Vec2 size, Place place = {},
                float drop = 40);

}  // namespace zb::kit
