#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace zb {

enum class TextAlign { Left, Center, Right };

/// The outline's width and the shadow's offset are shares of the size, so they shrink with the text.
struct LabelStyle {
    float size = 60;
    Color color = White;
    /// At most 0.22.
    float outlineWidth = 0;
    Color outlineColor = Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Transparent;
    TextAlign align = TextAlign::Center;
    /// Whether lines also break between words, not only at line feeds.
    bool wraps = false;
    float lineSpacing = 1;
};

}  // namespace zb
