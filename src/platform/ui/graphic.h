#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

/// Something drawn in the rectangle of its object, which must have a AnchoredRect.
class Graphic : public Component, public CanvasDrawable {
public:
    /// Whether the pointer stops here, however transparent this is. Off, so that decoration blocks nothing.
    bool catchesPointer = false;

    AnchoredRect& GetRect() const { return Object().Get<AnchoredRect>(); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

protected:
    /// The colour, faded by the canvas groups above. Valid while drawing.
    Color DrawColor() const { return _color.WithAlpha(_color.a * _groupAlpha); }

private:
    friend class Canvas;

    Color _color;
    float _groupAlpha = 1;
};

}  // namespace zb
