#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace zb {

/// Corners in the label's local space: bottom left, top left, top right, bottom right.
using CharacterQuad = std::array<Vec3, 4>;

struct LabelCharacter {
    /// False for spaces and line breaks.
    bool isVisible = false;
    float baseline = 0;
};

/// UTF-8 text in the middle of its rectangle's height, shrunk as far as it must be to fit the rectangle.
/// A rectangle without a width or a height sets no limit that way.
/// It understands <color=#RRGGBB>..</color>, <u>..</u> and <link="id">..</link>.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const LabelStyle& style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text as it is read, without its tags.
    std::string PlainText() const;
    const LabelStyle& Style() const { return _style; }
    /// Also sets the colour.
    void SetStyle(const LabelStyle& style);
    /// Raised when SetText has changed the text; not by a rebuild.
    Event<Label&> OnTextChanged;

    /// Lays the text out afresh, dropping changes to its quads. Happens by itself after a change of text or
    /// size.
    void RebuildMesh();
    std::span<const LabelCharacter> Characters();
    /// One for each character. What is written here is drawn, until the next rebuild.
    std::vector<CharacterQuad>& Quads();

    /// The size that it has been shrunk to.
    float FittedSize();
    /// The width of its longest line, as fitted.
    float TextWidth();

    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void Draw(DrawList& list) override;

private:
    /// One coat of paint over all the characters. Its measures are shares of the size.
    struct Coat {
        Color color;
        Vec2 offset{0};
        float growth = 0;
        bool isFace = false;
    };

    void Refresh();
    void DrawCoat(DrawList& list, const Coat& coat) const;
    void DrawUnderlines(DrawList& list, const Coat& coat) const;
    Vec2 ToScreen(const Vec3& local, const Coat& coat) const;
    Color ColorOf(std::size_t character, const Coat& coat) const;

    std::string _text;
    LabelStyle _style;
    RichText _richText;
    /// The rectangle that the layout below was made for; nothing while it is out of date.
    std::optional<Rect> _laidOutIn;
    TextLayout _layout;
    std::vector<LabelCharacter> _characters;
    std::vector<CharacterQuad> _quads;
};

}  // namespace zb
