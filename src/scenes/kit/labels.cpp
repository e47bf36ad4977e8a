/*
 * Builds the kit's text styles and its labels. The style functions return plain values, so they
 * nest: Wrapped and Aligned take a style, change one setting and hand it back. Headline adds
 * TextEffects to a label made by Text, then a component that sizes the arch and restarts the
 * reveal on enabling and on each text change.
 */
#include "scenes/kit/labels.h"

#include "foundation/labels/text_bend.h"

namespace zb::kit {
namespace {

/// Replays a headline's reveal, on an arch that is the same for a short text as for a long one.
class HeadlineReveal final : public Component {
public:
    explicit HeadlineReveal(float drop) : _drop(drop) {}

private:
    void OnEnable() override {
        Object().Get<Label>().OnTextChanged.Add(*this, [this](Label&) { Replay(); });
        Replay();
    }
    void OnDisable() override { Object().Get<Label>().OnTextChanged.Remove(*this); }

    void Replay() {
        auto& label = Object().Get<Label>();
        // The mesh must be current before it is measured, since the text may have just changed.
        label.RebuildMesh();
        const float share = MeasureSpan(label.Characters(), label.Quads()).width / label.GetRect().Size().x;

        auto& effects = Object().Get<TextEffects>();
        // Squared because the arch is a parabola: a piece of it that is half as wide drops a
        // quarter as far. With a drop of 40, text filling half the width gets 40 * 0.5 * 0.5 = 10.
        effects.curveStrength = _drop * share * share;
        effects.RefreshMeshes();
        effects.PlayTypeScale();
    }

    float _drop;
};

}  // namespace

LabelStyle Outlined(float size, const Color& outline) {
    return {.size = size,
            .outlineWidth = 0.085f,
            .outlineColor = outline,
            .shadowOffset = {0, -0.06f},
            .shadowColor = outline};
}

LabelStyle Outlined(float size, Hue on) { return Outlined(size, ShadesOf(on).outline); }

LabelStyle Golden(float size) {
    LabelStyle style = Outlined(size, Hue::Orange);
    style.color = Gold;
    return style;
}

LabelStyle OnCream(float size) { return {.size = size, .color = Brown}; }

LabelStyle Wrapped(LabelStyle style) {
    style.wraps = true;
    return style;
}

LabelStyle Aligned(LabelStyle style, TextAlign align) {
    style.align = align;
    return style;
}

Label& Text(Node parent, std::string text, const LabelStyle& style, Vec2 size, Place place) {
    return Group(parent, "Text", size, place).Object().Add<Label>(std::move(text), style);
}

Curve ArchCurve() { return {{0, -1, 4}, {0.5f, 0, 0}, {1, -1, -4}}; }

Label& Headline(Node parent, std::string text, const LabelStyle& style, Vec2 size, Place place, float drop) {
    auto& label = Text(parent, std::move(text), style, size, place);
    auto& effects = label.Object().Add<TextEffects>();
    effects.curve = ArchCurve();
    effects.charDelay = 0.022f;
    effects.scaleCurve = {{0, 0, 3}, {0.6f, 1.25f}, {1, 1}};
    // Comes last, as its OnEnable fetches both the label and the effects.
    label.Object().Add<HeadlineReveal>(drop);
    return label;
}

}  // namespace zb::kit
