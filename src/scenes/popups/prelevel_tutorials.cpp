/*
 * Builds the overlay for the tutorials before a level, on a canvas of its own.
 * UITutorialController gets the tint, the parent for highlighted elements, the explanation and the
 * arrow. The arrow hangs from an origin that HighlightFollower keeps on the highlighted element.
 */
#include "scenes/popups/prelevel_tutorials.h"

#include "meta/prelevel/ui_tutorial_controller.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {

namespace {

/// Keeps its object on the highlighted element, so that the arrow's place is measured from there.
class HighlightFollower final : public Component {
public:
    Handle<SceneObject> highlightParent;

private:
    // Runs late in the frame, so that moves made earlier in it are already in the position read.
    // With nothing highlighted the origin stays where it last was, and with several children the
    // first one counts.
    void OnLateFrame() override {
        const auto highlighted = highlightParent->Children();
        if (!highlighted.empty()) Object().SetPosition(highlighted.front()->Position());
    }
};

SceneObject& BuildRocketExplanation(kit::Node overlay) {
    auto& panel = kit::Group(overlay, "RocketExplanation", {900, 560}, kit::At(0, 340));
    kit::Headline(panel, "New Booster!", kit::Golden(120), {860, 170}, kit::Top(70));
    kit::Bubble(panel, "Fireworks strike the targets before your first shot. Tap to take them along!",
                {860, 320}, kit::Bottom(190), kit::Tail::Down);
    return kit::Hidden(panel);
}

}  // namespace

void BuildPrelevelTutorials() {
    auto& overlay = Canvas::Create("PrelevelTutorials", sorting_order::PopupTutorials);
    auto& tutorials = overlay.Object().Add<UITutorialController>();

    auto& tint = kit::Tint(overlay);
    tutorials.tutorialTint = tint;
    tutorials.tintButton = kit::Hidden(tint).Add<VuskButton>();
    tutorials.highlightParent = kit::Cover(overlay, "Highlight");
    tutorials.prelevelBoosterTextPanel = BuildRocketExplanation(overlay);

    auto& arrowOrigin = kit::Group(overlay, "ArrowOrigin");
    arrowOrigin.Object().Add<HighlightFollower>().highlightParent = tutorials.highlightParent->Object();
    auto& arrow = kit::Icon(arrowOrigin, "arrow", 200);
    // The arrow turns and scales about a point 160 up its height of 200.
    arrow.GetRect().SetPivot({0.5f, 0.8f});
    tutorials.arrowTransform = arrow.GetRect();
    // Hides the arrow and not its origin, so the follower keeps running and the arrow is in place
    // when it is shown.
    kit::Hidden(arrow);
}

}  // namespace zb
