#pragma once

#include "foundation/registry/service_locator.h"
#include "platform/tween/tween.h"

namespace zb {

class VuskButton;

/// The two one-time tutorials of the pre-level popup. Each darkens the screen, lifts one element above the
/// darkness, points at it and waits for a tap.
class UITutorialController final : public ServiceBehaviour {
public:
    Handle<Image> tutorialTint;
    Handle<VuskButton> tintButton;
    Handle<AnchoredRect> highlightParent;
    Handle<AnchoredRect> arrowTransform;
    Handle<SceneObject> prelevelBoosterTextPanel;

    /// Ends with a tap anywhere; one on `button` also does what it always does.
    Routine PrelevelBoosterRocketTutorialRoutine(Handle<AnchoredRect> transformToHighlight,
                                                 Handle<VuskButton> button);
    void PlayPrelevelBoosterRocketTutorial(AnchoredRect& transformToHighlight, VuskButton& button);

    /// Ends only with a tap on the highlighted element, and then runs `onClick`, which may be empty.
    Routine PrelevelStreakTutorialRoutine(Handle<AnchoredRect> transformToHighlight, Action onClick);
    void PlayPrelevelStreakTutorial(AnchoredRect& transformToHighlight, Action onClick);

private:
    struct Highlight {
        Handle<SceneObject> element;
        Handle<SceneObject> formerParent;
        int formerSiblingIndex = 0;
    };

    Routine BeginHighlight(Handle<AnchoredRect> element);
    /// Pops the arrow up at height `y` and leaves it bouncing.
    Routine ShowArrow(float y);
    void EndHighlight();

    Highlight _highlight;
    Tween _arrowLoop;
    bool _clicked = false;
};

}  // namespace zb
