/*
 * Turns the pointer's state into down, up and click notices and into scrolling. Route keeps one
 * press at a time in currentPress: Begin finds the receiver and scroll view under the finger, Move
 * may hand the press to the scroll view, and End finishes it. Hits come from the canvas walk in
 * reverse, so what is drawn last is met first.
 */
#include "platform/ui/pointer_router.h"

#include <optional>

#include "platform/core/errors.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace zb {
namespace {

/// How far the finger moves, in Screen units, before a press becomes a scroll.
constexpr float DragThreshold = 24;

struct Press {
    Vec2 origin;
    // Handles, because a press lasts over several frames and its objects may be gone before it
    // ends.
    Handle<SceneObject> receiver;
    Handle<ScrollView> scrollView;
    bool isScrolling = false;
};

std::optional<Press> currentPress;

PointerHandler* AsLiveHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

SceneObject* TopmostAt(Vec2 point) {
    const auto hits = PointerRouter::Raycast(point);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

SceneObject* NearestReceiver(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsLiveHandler(*component)) return object;
    return nullptr;
}

void Notify(Handle<SceneObject> receiver, void (PointerHandler::*notice)(const PointerEvent&), Vec2 point) {
    // Also covers a press that hit no handler or was taken over by scrolling.
    if (!receiver) return;
    // By index, as a handler may add components.
    for (std::size_t i = 0, count = receiver->Components().size(); i < count; ++i)
        if (PointerHandler* handler = AsLiveHandler(*receiver->Components()[i]))
            Guarded([&] { (handler->*notice)({point}); });
}

Press Begin(Vec2 point) {
    SceneObject* hit = TopmostAt(point);
    // The scroll view is sought from the object hit, not from the receiver, so a list also scrolls
    // by parts that have no handler.
    Press press{point, NearestReceiver(hit), hit ? hit->FindInParents<ScrollView>() : nullptr};
    if (press.scrollView) press.scrollView->StopGliding();
    Notify(press.receiver, &PointerHandler::OnPointerDown, point);
    return press;
}

void Move(Press& press, Vec2 point) {
    if (!press.scrollView || !press.scrollView->IsActiveAndEnabled()) return;
    // Only vertical movement counts, measured from where the press began: 24 units are still a
    // press, 25 a scroll.
    if (!press.isScrolling && std::abs(point.y - press.origin.y) > DragThreshold) {
        press.isScrolling = true;
        press.scrollView->BeginDrag(point);
        // Emptying the receiver gives it its up notice now and keeps End from sending another, or
        // a click.
        Notify(std::exchange(press.receiver, nullptr), &PointerHandler::OnPointerUp, point);
    }
    if (press.isScrolling) press.scrollView->Drag(point);
}

void End(const Press& press, Vec2 point) {
    if (press.scrollView) press.scrollView->EndDrag();
    // Decided before OnPointerUp, whose handler may move or hide things under the finger.
    const bool isClick = press.receiver && PointerRouter::ReceiverAt(point) == press.receiver.Get();
    Notify(press.receiver, &PointerHandler::OnPointerUp, point);
    if (isClick) Notify(press.receiver, &PointerHandler::OnPointerClick, point);
}

}  // namespace

std::vector<Graphic*> PointerRouter::Raycast(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
        // Skips this object only; those below are visited with surroundings of their own.
        if (surroundings.clip && !surroundings.clip->Contains(screenPoint)) return;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->catchesPointer && graphic->IsActiveAndEnabled() &&
                graphic->GetRect().ContainsScreenPoint(screenPoint))
                hits.push_back(graphic);
        }
    });
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* PointerRouter::ReceiverAt(Vec2 screenPoint) { return NearestReceiver(TopmostAt(screenPoint)); }

void PointerRouter::Route() {
    const Vec2 point = Input::PointerPosition();
    // A press already released within the frame goes through Begin and then End at the same point,
    // so a quick tap still counts as a click.
    if (Input::WasPressed()) currentPress = Begin(point);
    if (!currentPress) return;
    if (Input::IsHeld())
        Move(*currentPress, point);
    else
        End(*std::exchange(currentPress, std::nullopt), point);
}

}  // namespace zb
