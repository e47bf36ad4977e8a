/*
 * Reads the user interface as a player would see it and taps what a player could reach. Everything
 * rests on Canvas::VisitAll, which is taken to go from back to front: a later object covers an
 * earlier one, and the last match for a name is the one in front. Texts are found by what shows
 * and what hides it, while taps are also put to the pointer router, which knows who would receive
 * them.
 */
#include "playtest/screen_reader.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/input/screen.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"

namespace zb::playtest {
namespace {

// Serves as the limit for alpha and for scale, and its complement, 0.99, as the opacity from which
// a backdrop hides what is behind it.
constexpr float FaintestVisible = 0.01f;
constexpr Rect WholeScreen{Vec2(0), Screen::Size};

/// To within a unit, which is less than a pixel.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect generous{outer.min - 1.0f, outer.max + 1.0f};
    return generous.Contains(inner.min) && generous.Contains(inner.max);
}

Vec2 CentreOf(const SceneObject& object) { return object.Get<AnchoredRect>().ScreenRect().Center(); }

/// Inside out if none of the object is in view.
Rect OnScreen(const SceneObject& object, const Canvas::Surroundings& surroundings) {
    const Rect view = surroundings.clip.value_or(WholeScreen);
    const Rect rect = object.Get<AnchoredRect>().ScreenRect();
    // An object from x = 100 to 200 in a view from 250 to 400 gives 250 to 200, a width of -50,
    // which callers take as out of view.
    return {glm::max(glm::max(rect.min, view.min), WholeScreen.min),
            glm::min(glm::min(rect.max, view.max), WholeScreen.max)};
}

/// The part of the screen in which an object shows, if it does. An item of a list has all of the list's view,
/// however far it is scrolled away: a player would find it.
std::optional<Rect> ShowingArea(const SceneObject& object, const Canvas::Surroundings& surroundings) {
    const Vec3 scale = object.WorldScale();
    if (!object.Find<AnchoredRect>() || surroundings.alpha < FaintestVisible) return std::nullopt;
    if (std::min(std::abs(scale.x), std::abs(scale.y)) < FaintestVisible) return std::nullopt;

    const auto* list = object.FindInParents<ScrollView>();
    const Rect area = OnScreen(list ? list->Object() : object, surroundings);
    // Only an inside-out area is refused; one of zero width or height still counts as showing.
    if (area.Width() < 0 || area.Height() < 0) return std::nullopt;
    return area;
}

/// How much of what lies behind its rectangle an object hides. Only backdrops, panels and tints count: the
/// images that stop the pointer and fill their rectangle.
float OpacityOf(const SceneObject& object) {
    const auto* image = object.Find<Image>();
    if (!image || !image->Enabled() || !image->catchesPointer || image->preserveAspect) return 0;
    const MaterialPtr& material = image->GetMaterial();
    if (!material) return image->Alpha();
    // A tint with a hole lets the player see through it, so it hides nothing here. Other materials
    // count as see-through too, since their look can't be told from the image's alpha.
    const bool isTintWithoutHole =
        material->Shader() == TutorialTint::ShaderName && material->GetFloat("_HoleOuterWidth") == 0;
    return isTintWithoutHole ? material->GetColor("_PanelColor").a : 0;
}

std::string TextOn(const SceneObject& object) {
    const auto* label = object.Find<Label>();
    return label && label->Enabled() && label->Alpha() >= FaintestVisible ? label->PlainText() : "";
}

// An object counts as within itself.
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
    // The tap arrives if it lands on a part of the element, or if the element is itself part of
    // what receives it, as a label is on its button.
    if (IsWithin(&hit, element) || (receiver && IsWithin(&element, *receiver))) return nullptr;

    // The element may not catch the pointer at all, in which case the hit can lie behind it.
    // Whichever of the two is visited last is in front.
    const SceneObject* front = nullptr;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings&) {
        if (&object == &hit || &object == &element) front = &object;
    });
    return front == &hit ? front : nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    struct Writing {
        std::string text;
        Rect area;
    };
    std::vector<Writing> writings;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
        const auto area = ShowingArea(object, surroundings);
        if (!area) return;
        if (OpacityOf(object) * surroundings.alpha > 1 - FaintestVisible) {
            // The object's own rectangle, not its showing area: for a list item that would be the
            // list's whole view, and a single opaque row would wipe out all the texts of the list.
            const Rect cover = OnScreen(object, surroundings);
            std::erase_if(writings, [&](const Writing& behind) { return Encloses(cover, behind.area); });
        }
        // Added after the erasing, so that an opaque object does not hide its own text.
        if (std::string text = TextOn(object); !text.empty()) writings.push_back({std::move(text), *area});
    });

    std::vector<std::string> texts;
    texts.reserve(writings.size());
    for (Writing& writing : writings) texts.push_back(std::move(writing.text));
    return texts;
}

// Compares with whole texts, so a part of a label does not match.
bool IsTextVisible(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

void TapElement(Simulation& simulation, std::string_view labelOrName) {
    const SceneObject* element = nullptr;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings& surroundings) {
        const bool isMeant = object.Name() == labelOrName || TextOn(object) == labelOrName;
        // Overwritten by each later match, which leaves the one in front.
        if (isMeant && ShowingArea(object, surroundings)) element = &object;
    });
    if (!element)
        throw ElementOutOfReach(fmt::format("Nothing on the screen is called \"{}\".", labelOrName));

    // Scrolling moves the element, so this comes before the cover is looked for, and the centre is
    // read again for the tap.
    if (auto* list = element->FindInParents<ScrollView>()) list->Reveal(element->Get<AnchoredRect>());
    if (const SceneObject* cover = CoverOf(*element))
        throw ElementOutOfReach(fmt::format("\"{}\" is covered by \"{}\".", labelOrName, cover->Name()));
    simulation.Tap(CentreOf(*element));
}

std::vector<Vec2> ReachableHandlerPoints() {
    std::vector<Vec2> points;
    Canvas::VisitAll([&](SceneObject& object, const Canvas::Surroundings&) {
        if (!object.Find<PointerHandler>() || !object.Find<AnchoredRect>()) return;
        const Vec2 centre = CentreOf(object);
        // A handler that is covered at its centre, or that passes the tap on to another, is left
        // out.
        if (WholeScreen.Contains(centre) && PointerRouter::ReceiverAt(centre) == &object)
            points.push_back(centre);
    });
    return points;
}

}  // namespace zb::playtest
