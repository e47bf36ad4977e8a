/*
 * Lays out tagged text and draws it as one textured quad for each visible character. Text and
 * style changes only clear `_laidOutIn`; Refresh rebuilds when something next needs the layout.
 * The parsed characters, the placed ones, `_characters` and `_quads` run in step, so one index
 * serves them all. Draw paints the same quads in up to three coats: shadow, outline and face.
 */
#include "platform/text/label.h"

#include "platform/text/glyph_atlas.h"

namespace zb {
namespace {

// Measured from the pen, in shares of the size.
constexpr float UnderlineBottom = -0.17f;
constexpr float UnderlineTop = -0.10f;
// Taller than a line's usual 1.2, so the bands of neighbouring lines can overlap; LinkAt then
// takes the earlier character.
constexpr float LinkBottom = -0.5f;
constexpr float LinkTop = 1.1f;

CharacterQuad CornersOf(const Rect& box) {
    return {Vec3(box.min, 0), Vec3(box.min.x, box.max.y, 0), Vec3(box.max, 0), Vec3(box.max.x, box.min.y, 0)};
}

/// A band as wide as the character's advance.
Rect BandOf(const PlacedCharacter& character, float bottom, float top, float size) {
    return {character.pen + Vec2(0, bottom) * size,
            character.pen + Vec2(character.glyph->advance, top) * size};
}

const MaterialPtr& TextMaterial() {
    static const MaterialPtr material = Material::Make("text", render_queue::Transparent);
    return material;
}

}  // namespace

// `_text` is declared before `_richText`, so it is already set when Parse reads it.
Label::Label(std::string text, const LabelStyle& style)
    : _text(std::move(text)), _richText(RichText::Parse(_text)) {
    SetStyle(style);
}

void Label::SetText(std::string text) {
    // Setting the same text raises no event and keeps any changes made to the quads.
    if (text == _text) return;
    _text = std::move(text);
    _richText = RichText::Parse(_text);
    _laidOutIn.reset();
    // Comes last, so that listeners who ask for measures get those of the new text.
    OnTextChanged.Invoke(*this);
}

std::string Label::PlainText() const { return _richText.plain; }

void Label::SetStyle(const LabelStyle& style) {
    _style = style;
    SetColor(style.color);
    _laidOutIn.reset();
}

void Label::RebuildMesh() {
    _laidOutIn = GetRect().LocalRect();
    _layout = TextLayout::Fit(_richText.characters, _style, *_laidOutIn);
    _characters.clear();
    _quads.clear();
    for (const auto& [glyph, pen] : _layout.characters) {
        const Rect cell = GlyphAtlas::CellBounds(*glyph);
        _characters.push_back({glyph->IsVisible(), pen.y});
        _quads.push_back(CornersOf({pen + cell.min * _layout.size, pen + cell.max * _layout.size}));
    }
}

void Label::Refresh() {
    // An empty optional equals no rectangle, so this one test covers both a stale layout and a
    // changed rectangle.
    if (_laidOutIn != GetRect().LocalRect()) RebuildMesh();
}

std::span<const LabelCharacter> Label::Characters() {
    Refresh();
    return _characters;
}

std::vector<CharacterQuad>& Label::Quads() {
    // Without this, the next Draw could rebuild and drop what the caller writes. A later rebuild
    // refills the same vector.
    Refresh();
    return _quads;
}

float Label::FittedSize() {
    Refresh();
    return _layout.size;
}

float Label::TextWidth() {
    Refresh();
    return _layout.width;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
    Refresh();
    const Vec2 point = GetRect().ScreenToLocal(screenPoint);
    // Tests the layout's own places, so moved quads do not move their links.
    for (std::size_t i = 0; i < _layout.characters.size(); ++i) {
        const auto link = _richText.characters[i].link;
        if (link && BandOf(_layout.characters[i], LinkBottom, LinkTop, _layout.size).Contains(point))
            return _richText.links[*link];
    }
    return std::nullopt;
}

void Label::Draw(DrawList& list) {
    const Color face = DrawColor();
    // A fully transparent label is not even laid out.
    if (face.a <= 0) return;
    Refresh();

    // Coat by coat, so that no letter's outline lies on its neighbour's face. The lower coats fade sooner,
    // or they would show through a fading face and muddy it.
    const auto under = [&](const Color& color) { return color.WithAlpha(color.a * face.a * face.a); };
    // The shadow grows by the outline's width too, as it is cast by the outlined letter. With the
    // face at alpha 0.5, an opaque shadow is drawn at 0.25.
    if (_style.shadowColor.a > 0)
        DrawCoat(list, {under(_style.shadowColor), _style.shadowOffset, _style.outlineWidth});
    if (_style.outlineWidth > 0) DrawCoat(list, {under(_style.outlineColor), Vec2(0), _style.outlineWidth});
    DrawCoat(list, {.color = face, .isFace = true});
}

void Label::DrawCoat(DrawList& list, const Coat& coat) const {
    // The field's whole grey range spans twice the reach, so a growth of 0.22 is 0.22 / 0.5 = 0.44
    // of it. That stays short of the 0.5 between the edge and black.
    const Vec4 growthInField(coat.growth / (2 * GlyphAtlas::Reach), 0, 0, 0);
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        // Skipped before CellOf, so spaces take no room in the atlas.
        if (!_characters[i].isVisible) continue;
        const auto& [texture, uv] = GlyphAtlas::Shared().CellOf(*_layout.characters[i].glyph);
        // In the order of the quad's corners, from the bottom left. `uv.min` is the top left, so
        // the bottom corners take `max.y`.
        const std::array<Vec2, 4> uvs{Vec2(uv.min.x, uv.max.y), uv.min, Vec2(uv.max.x, uv.min.y), uv.max};
        Quad2D quad;
        for (std::size_t corner = 0; corner < quad.size(); ++corner)
            quad[corner] = {ToScreen(_quads[i][corner], coat), uvs[corner], ColorOf(i, coat), growthInField};
        list.SetBrush(texture, TextMaterial());
        list.AddQuad(quad);
    }
    // Part of the same coat, so an underline's shadow and outline stay beneath every face.
    DrawUnderlines(list, coat);
}

void Label::DrawUnderlines(DrawList& list, const Coat& coat) const {
    // A plain band has no field to grow in, so its corners move instead: at size 60, a growth of
    // 0.1 adds 6 to each side.
    const float growth = coat.growth * _layout.size;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        // Spaces are not skipped here, so the line runs on between words.
        if (!_richText.characters[i].isUnderlined) continue;
        const Rect band = BandOf(_layout.characters[i], UnderlineBottom, UnderlineTop, _layout.size);
        const CharacterQuad corners = CornersOf({band.min - growth, band.max + growth});
        Quad2D quad;
        for (std::size_t corner = 0; corner < quad.size(); ++corner)
            quad[corner] = {ToScreen(corners[corner], coat), {}, ColorOf(i, coat), {}};
        list.SetBrush(nullptr);
        list.AddQuad(quad);
    }
}

Vec2 Label::ToScreen(const Vec3& local, const Coat& coat) const {
    // The offset is added before the transform, so the shadow follows the label's own axes.
    return Vec2(Object().TransformPoint(local + Vec3(coat.offset * _layout.size, 0)));
}

Color Label::ColorOf(std::size_t character, const Coat& coat) const {
    const auto& tagged = _richText.characters[character].color;
    // A tag colours the face only, and takes the coat's alpha so that it fades with the label.
    return coat.isFace && tagged ? tagged->WithAlpha(coat.color.a) : coat.color;
}

}  // namespace zb
