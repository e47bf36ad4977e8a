/*
 * Runs coroutines that lift one UI element above a dark tint, point a bouncing arrow at it and
 * wait for a tap. Each goes through BeginHighlight, ShowArrow, a wait on `_clicked`, and
 * EndHighlight, which puts the element back where `_highlight` recorded it. `_highlight`,
 * `_arrowLoop` and `_clicked` hold the state of a single tutorial, so two must not overlap.
 */
#include "meta/prelevel/ui_tutorial_controller.h"

#include "foundation/buttons/vusk_button.h"
#include "platform/ui/image.h"

namespace zb {

namespace {

constexpr float TintAlpha = 0.9f;
constexpr float TintFadeDuration = 0.3f;
constexpr float PopDuration = 0.1f;
constexpr float RocketArrowY = -325;
constexpr float StreakArrowY = -180;
constexpr float ArrowBounceHeight = 50;
constexpr float ArrowBounceDuration = 0.8f;

void PopUp(SceneObject& object) {
    // Scaled to zero while still inactive, so the object is not seen at full size before the tween
    // starts.
    object.SetLocalScale(0);
    object.SetActive(true);
    Tween::Scale(object, 1, PopDuration);
}

}  // namespace

void UITutorialController::PlayPrelevelBoosterRocketTutorial(AnchoredRect& transformToHighlight,
                                                             VuskButton& button) {
    StartRoutine(PrelevelBoosterRocketTutorialRoutine(transformToHighlight, button));
}

void UITutorialController::PlayPrelevelStreakTutorial(AnchoredRect& transformToHighlight, Action onClick) {
    StartRoutine(PrelevelStreakTutorialRoutine(transformToHighlight, std::move(onClick)));
}

Routine UITutorialController::PrelevelBoosterRocketTutorialRoutine(Handle<AnchoredRect> transformToHighlight,
                                                                   Handle<VuskButton> button) {
    co_await BeginHighlight(transformToHighlight);
    PopUp(*prelevelBoosterTextPanel);
    co_await ShowArrow(RocketArrowY);

    // Cleared after the fade and the arrow, just before the listeners are added, so an earlier tap
    // does not count.
    _clicked = false;
    for (auto tappable : {tintButton, button}) tappable->OnClick.Add(*this, [this] { _clicked = true; });
    co_await Until([this] { return _clicked; });

    // Removes by owner, which leaves the button's other listeners in place.
    for (auto tappable : {tintButton, button}) tappable->OnClick.Remove(*this);
    EndHighlight();
}

Routine UITutorialController::PrelevelStreakTutorialRoutine(Handle<AnchoredRect> transformToHighlight,
                                                            Action onClick) {
    co_await BeginHighlight(transformToHighlight);
    co_await ShowArrow(StreakArrowY);

    _clicked = false;
    // The element gets a temporary button of its own; the tint's button is not listened to here,
    // so a tap on the tint does not end the wait.
    const Handle<VuskButton> panelButton = transformToHighlight->Object().Add<VuskButton>();
    panelButton->OnClick.Add(*this, [this] { _clicked = true; });
    co_await Until([this] { return _clicked; });

    panelButton->Destroy();
    EndHighlight();
    // Runs after the cleanup, so the action finds the element back under its former parent.
    if (onClick) onClick();
}

Routine UITutorialController::BeginHighlight(Handle<AnchoredRect> element) {
    SceneObject& object = element->Object();
    // Parent and sibling index must be read before SetParent, which changes both.
    _highlight = {object, object.Parent(), object.SiblingIndex()};
    object.SetParent(&highlightParent->Object());

    tutorialTint->SetAlpha(0);
    tutorialTint->Object().SetActive(true);
    prelevelBoosterTextPanel->SetActive(false);
    arrowTransform->Object().SetActive(false);
    const Tween fade = Tween::Fade(*tutorialTint, TintAlpha, TintFadeDuration);
    co_await fade;
}

Routine UITutorialController::ShowArrow(float y) {
    arrowTransform->SetAnchoredPosition({0, y});
    PopUp(arrowTransform->Object());
    co_await Seconds(PopDuration);
    // Starts once the pop is over and swings between `y` and `y` + 50: the rocket's arrow moves
    // from -325 to -275 and back.
    _arrowLoop = Tween::AnchoredMoveY(*arrowTransform, y + ArrowBounceHeight, ArrowBounceDuration)
                     .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UITutorialController::EndHighlight() {
    // The loop has no end of its own, so it has to be killed here.
    _arrowLoop.Kill();
    tutorialTint->SetAlpha(0);
    tutorialTint->Object().SetActive(false);
    prelevelBoosterTextPanel->SetActive(false);
    arrowTransform->Object().SetActive(false);
    // Parent first: a sibling index counts within the current parent.
    _highlight.element->SetParent(_highlight.formerParent.Get());
    _highlight.element->SetSiblingIndex(_highlight.formerSiblingIndex);
}

}  // namespace zb
