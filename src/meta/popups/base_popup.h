#pragma once

#include "meta/popups/open_parameters.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zb {

/// A modal window. It is built with its scene, inactive, and is reused each time PopupController opens it.
class BasePopup : public Component {
public:
    /// Fills the popup in and binds its buttons. Runs at every opening, once the object is active, but not
    /// when the popup comes back from under another one.
    virtual void Prepare(const OpenParameters& openParameters) = 0;
    virtual void Open();
    /// Closes this popup and every one above it.
    virtual void Close();
    virtual void PlayPopupOpenAnimation();
    void KillPopupOpenAnimation() { _activePopupOpenSequence.Kill(); }

private:
    Sequence _activePopupOpenSequence;
};

}  // namespace zb
