/*
 * Walks the object trees under canvases, carrying down the alpha and clip gathered on the way.
 * Drawing and pointer raycasts share this walk, so both see the same order and the same clips.
 * DrawOverlay covers one canvas, VisitAll every enabled one by sorting order.
 */
#include "platform/ui/canvas.h"

#include "platform/input/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphic.h"

namespace zb {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that don't meet give an empty one, not an inverted one: 0..10 and 20..30 become
    // 20..20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

// Surroundings come by value, so what a group or clip changes reaches its own object and those
// below, but not its siblings.
void Visit(SceneObject& object, Canvas::Surroundings surroundings, const Canvas::Visitor& visit) {
    if (!object.IsActive()) return;
    if (const auto* group = object.Find<FadeGroup>(); group && group->Enabled())
        surroundings.alpha *= Clamp01(group->alpha);
    if (const auto* clip = object.Find<RectClip>(); clip && clip->Enabled()) {
        const Rect rect = object.Get<AnchoredRect>().ScreenRect();
        surroundings.clip = Intersection(rect, surroundings.clip.value_or(rect));
    }
    visit(object, surroundings);
    for (const auto& child : object.Children()) Visit(*child, surroundings, visit);
}

}  // namespace

Canvas& Canvas::AddTo(SceneObject& object, int sortingOrder) {
    object.SetLayer(LayerNamed("UI"));
    auto* rect = object.Find<AnchoredRect>();
    (rect ? *rect : object.Add<AnchoredRect>()).SetExtraSize(Screen::Size);
    // With the pivot in the middle, half the screen as position makes the rectangle run from 0 to
    // Screen::Size.
    object.SetPosition(Vec3(Screen::Size / 2.0f, 0));

    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Canvas& Canvas::Create(std::string name, int sortingOrder) {
    return AddTo(SceneObject::Create(std::move(name)), sortingOrder);
}

void Canvas::VisitAll(const Visitor& visit) {
    auto canvases = Scenes::FindAll<Canvas>();
    // Stable, so canvases of equal order keep the order in which they were found.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled()) Visit(canvas->Object(), {}, visit);
}

void Canvas::DrawOverlay(DrawList& list) {
    Visit(Object(), {}, [&list](SceneObject& object, const Surroundings& surroundings) {
        // Leaves out this object only, but those below inherit the zero and are left out in turn.
        if (surroundings.alpha <= 0) return;
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<CanvasDrawable*>(component.get());
            if (!drawable || !component->IsActiveAndEnabled()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                graphic->_groupAlpha = surroundings.alpha;
            list.SetClip(surroundings.clip);
            drawable->Draw(list);
        }
    });
    // Keeps the last clip from applying to whatever is drawn into the list next.
    list.SetClip(std::nullopt);
}

}  // namespace zb
