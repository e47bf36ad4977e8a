#pragma once

#include <functional>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

/// The top of an interface: it draws everything under its object, parents before children, and lets the
/// pointer reach it in the opposite order. Canvases don't nest.
class Canvas final : public Overlay {
public:
    /// Gives `object` a canvas, a rectangle that is the whole screen, and the layer "UI".
    static Canvas& AddTo(SceneObject& object, int sortingOrder);
    /// The same on a new top object.
    static Canvas& Create(std::string name, int sortingOrder);

    /// What the groups and clips on and above an object do to it.
    struct Surroundings {
        float alpha = 1;
        std::optional<Rect> clip;
    };
    using Visitor = std::function<void(SceneObject&, const Surroundings&)>;

    /// Visits the active objects of every enabled canvas, from back to front.
    static void VisitAll(const Visitor& visit);

    void DrawOverlay(DrawList& list) override;
};

/// Fades everything on and under its object together.
class FadeGroup final : public Component {
public:
    float alpha = 1;
};

/// Hides, and shields from the pointer, whatever under its object lies outside the object's rectangle.
class RectClip final : public Component {};

}  // namespace zb
