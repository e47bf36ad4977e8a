#include "playtest/screen_reader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/input/screen.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"

namespace zb::playtest {
namespace {

constexpr float FaintestVisible = 0.01f;
constexpr Rect WholeScreen{Vec2(0), Screen::Size};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Vec2 CentreOf(const SceneObject& object) { return object.Get<RectTransform>().ScreenRect().Center(); }

/// An item that is only scrolled out of its list's view counts as showing: a player would find it.
bool IsShowing(const SceneObject& object, const Canvas::Surroundings& surroundings) {
    const Vec3 scale = object.WorldScale();
    if (!object.Find<RectTransform>() || surroundings.alpha < FaintestVisible) return false;
    if (std::min(std::abs(scale.x), std::abs(scale.y)) < FaintestVisible) return false;

    const auto* list = object.FindInParents<ScrollView>();
    const Rect rect = (list ? list->Object() : object).Get<RectTransform>().ScreenRect();
    return Overlap(rect, WholeScreen) && Overlap(rect, surroundings.clip.value_or(WholeScreen));
}

std::string TextOn(const SceneObject& object) {
    const auto* label = object.Find<Label>();
    return label && label->Enabled() && label->Alpha() >= FaintestVisible ? label->PlainText() : "";
}

/// From back to front.
std::vector<SceneObject*> ShowingObjects() {
    std::vector<SceneObject*> objects;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
        if (IsShowing(object, surroundings)) objects.push_back(&object);
    });
    return objects;
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    while (object && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

/// What would take a tap on the element's centre from in front of it, or null.
const SceneObject* CoverOf(const SceneObject& element) {
    const auto hits = PointerRouter::Raycast(CentreOf(element));
    if (hits.empty()) return nullptr;
    const SceneObject& hit = hits.front()->Object();
    const SceneObject* receiver = PointerRouter::ReceiverAt(CentreOf(element));
    if (IsWithin(&hit, element) || (receiver && IsWithin(&element, *receiver))) return nullptr;

    const SceneObject* front = nullptr;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings&) {
        if (&object == &hit || &object == &element) front = &object;
    });
    return front == &hit ? front : nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const SceneObject* object : ShowingObjects())
        if (std::string text = TextOn(*object); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

bool IsTextVisible(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

void TapElement(Simulation& simulation, std::string_view labelOrName) {
    const SceneObject* element = nullptr;
    for (const SceneObject* object : ShowingObjects())
        if (object->Name() == labelOrName || TextOn(*object) == labelOrName) element = object;
    if (!element)
        throw ElementOutOfReach(fmt::format("Nothing on the screen is called \"{}\".", labelOrName));

    if (auto* list = element->FindInParents<ScrollView>()) list->Reveal(element->Get<RectTransform>());
    if (const SceneObject* cover = CoverOf(*element))
        throw ElementOutOfReach(fmt::format("\"{}\" is covered by \"{}\".", labelOrName, cover->Name()));
    simulation.Tap(CentreOf(*element));
}

std::vector<Vec2> ReachableHandlerPoints() {
    std::vector<Vec2> points;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings&) {
        if (!object.Find<PointerHandler>() || !object.Find<RectTransform>()) return;
        const Vec2 centre = CentreOf(object);
        if (WholeScreen.Contains(centre) && PointerRouter::ReceiverAt(centre) == &object)
            points.push_back(centre);
    });
    return points;
}

}  // namespace zb::playtest
