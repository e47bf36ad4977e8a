/*
 * Shows a popup by activating its object, leaves closing to the popup controller and plays a short
 * bounce.
 */
#include "meta/popups/base_popup.h"

#include "meta/popups/popup_controller.h"

namespace zb {

void BasePopup::Open() { Object().SetActive(true); }

void BasePopup::Close() { ServiceLocator::Get<PopupController>().Close(*this); }

void BasePopup::PlayPopupOpenAnimation() {
    // An animation still running would go on writing the scale against the new one.
    KillPopupOpenAnimation();
    Object().SetLocalScale(0.9f);
    _activePopupOpenSequence = Sequence(*this);
    _activePopupOpenSequence.Append(Tween::Scale(Object(), 1.01f, 0.08f).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(Object(), 1.0f, 0.03f).SetEase(Ease::InCubic));
}

}  // namespace zb
