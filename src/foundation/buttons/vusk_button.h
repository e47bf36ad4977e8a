#pragma once

#include "foundation/haptics/haptic_manager.h"
#include "foundation/sound/audio_type.h"
#include "platform/animation/clip_player.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_router.h"

namespace zb {

/// The game's one button. Its object, or one under it, needs a raycast target.
/// The listener lists outlive hiding and showing: clearing them is up to the button's owner.
class VuskButton : public Component, public PointerHandler {
public:
    static constexpr const char* IdleClipName = "Idle";
    static constexpr const char* SelectedClipName = "Selected";
    static constexpr const char* DisabledClipName = "Disabled";

    AnimationClip idleClip;
    AnimationClip selectedClip;
    AnimationClip disabledClip;
    /// Every type but None gives the same short pulse.
    HapticType hapticTypeOnClick = HapticType::Selection;
    AudioType audioTypeOnClick = AudioType::UIClick;

    /// Runs before the pulse and the sound, so a listener that switches those on is heard at once.
    Event<> OnClick;
    Event<> OnClickDown;
    Event<> OnClickUp;

    /// Replaces every click listener: `closeButton->Bind(*this, &Popup::OnCloseClicked)`.
    template <class Owner, class Listener>
    void Bind(Owner& owner, Listener listener) {
        OnClick.Clear();
        OnClick.Add(owner, std::move(listener));
    }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;

private:
    void EnsureAnimationComponent();
    void EnsureClips();
    void TryAddClip(const AnimationClip& clip, const char* clipName);
    void UpdateVisualState();
    bool PlayClip(const char* clipName, const AnimationClip& clip);
    void PlayHaptics() const;
    void PlayAudio() const;

    bool _interactable = true;
    Handle<ClipPlayer> _animationComponent;
};

}  // namespace zb
