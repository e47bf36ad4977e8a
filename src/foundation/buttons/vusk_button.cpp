/*
 * Turns pointer events into listener calls, clips, a haptic pulse and a sound, and ignores them
 * while the button is not interactable. OnEnable finds or adds the clip player, fills it and plays
 * the clip for the current state. Clips are optional: an unset one is neither added nor played.
 */
#include "foundation/buttons/vusk_button.h"

#include "foundation/registry/service_locator.h"
#include "foundation/sound/audio_helper.h"
#include "platform/scene/scene_object.h"

namespace zb {
namespace {

constexpr float ClickPulseAmplitude = 0.35f;
constexpr float ClickPulseFrequency = 0.2f;

}  // namespace

void VuskButton::SetInteractable(bool interactable) {
    // Setting the same value again does not restart the clip.
    if (_interactable == interactable) return;
    _interactable = interactable;
    UpdateVisualState();
}

void VuskButton::OnPointerDown(const PointerEvent&) {
    if (!_interactable) return;
    OnClickDown.Invoke();
    PlayClip(SelectedClipName, selectedClip);
}

void VuskButton::OnPointerUp(const PointerEvent&) {
    // A button disabled while pressed gets no release call, so the idle clip does not replace the
    // disabled one.
    if (!_interactable) return;
    OnClickUp.Invoke();
    PlayClip(IdleClipName, idleClip);
}

void VuskButton::OnPointerClick(const PointerEvent&) {
    if (!_interactable) return;
    OnClick.Invoke();
    PlayHaptics();
    PlayAudio();
}

void VuskButton::OnEnable() {
    // The order matters: the clips go into the player, and the visual state plays them from it.
    EnsureAnimationComponent();
    EnsureClips();
    UpdateVisualState();
}

void VuskButton::EnsureAnimationComponent() {
    _animationComponent = Object().Find<ClipPlayer>();
    if (!_animationComponent) _animationComponent = Object().Add<ClipPlayer>();
    _animationComponent->playAutomatically = false;
}

void VuskButton::EnsureClips() {
    TryAddClip(idleClip, IdleClipName);
    TryAddClip(selectedClip, SelectedClipName);
    TryAddClip(disabledClip, DisabledClipName);
}

void VuskButton::TryAddClip(const AnimationClip& clip, const char* clipName) {
    // OnEnable can run many times, so a clip already under that name is kept.
    if (clip && !_animationComponent->HasClip(clipName)) _animationComponent->AddClip(clipName, clip);
}

void VuskButton::UpdateVisualState() {
    if (_interactable)
        PlayClip(IdleClipName, idleClip);
    else
        PlayClip(DisabledClipName, disabledClip);
}

bool VuskButton::PlayClip(const char* clipName, const AnimationClip& clip) {
    // Before the first OnEnable there is no player and this gives false; OnEnable then plays the
    // current state.
    return clip && _animationComponent && _animationComponent->Play(clipName);
}

void VuskButton::PlayHaptics() const {
    if (hapticTypeOnClick != HapticType::None)
        HapticManager::PlayEmphasis(ClickPulseAmplitude, ClickPulseFrequency);
}

void VuskButton::PlayAudio() const {
    if (audioTypeOnClick != AudioType::None) ServiceLocator::Get<AudioHelper>().PlaySfx(audioTypeOnClick);
}

}  // namespace zb
