#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/graphic.h"

namespace zb {

enum class TextAlign { Left, Center, Right };

/// The outline's width and the shadow's offset are shares of the size, so they shrink with the text.
struct LabelStyle {
    float size = 60;
    Color color = White;
    float outlineWidth = 0;
    Color outlineColor = Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Transparent;
    TextAlign align = TextAlign::Center;
    /// Whether lines also break between words, not only at line feeds.
    bool wraps = false;
    float lineSpacing = 1;
};

/// Corners in the label's local space: bottom left, top left, top right, bottom right.
using CharacterQuad = std::array<Vec3, 4>;

struct LabelCharacter {
    /// False for spaces and line breaks.
    bool isVisible = false;
    float baseline = 0;
};

/// UTF-8 text in the middle of its rectangle's height, shrunk as far as it must be to fit the rectangle.
/// It understands <color=#RRGGBB>..</color>, <u>..</u> and <link="id">..</link>.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const LabelStyle& style = {});

    const std::string& Text() const;
    void SetText(std::string text);
    /// The text as it is read, without its tags.
    std::string PlainText() const;
    const LabelStyle& Style() const;
    void SetStyle(const LabelStyle& style);
    /// Raised when SetText has changed the text; not by a rebuild.
    Event<Label&> OnTextChanged;

    /// Lays the text out afresh, dropping changes to its quads. Happens by itself after a change of text or
    /// size.
    void ForceMeshUpdate();
    std::span<const LabelCharacter> Characters();
    /// One for each character. What is written here is drawn, until the next rebuild.
    std::vector<CharacterQuad>& Quads();

    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void Draw(DrawList& list) override;
};

}  // namespace zb
