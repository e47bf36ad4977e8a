#pragma once

#include "foundation/buttons/vusk_button.h"
#include "platform/scene/scene_object.h"

namespace zb {

/// A button with two looks. It does not toggle itself: its owner flips the setting and calls SetState.
class OnOffButton final : public VuskButton {
public:
    Handle<SceneObject> onState;
    Handle<SceneObject> offState;

    bool CurrentState() const { return _currentState; }
    void SetState(bool on) {
        onState->SetActive(on);
        offState->SetActive(!on);
        _currentState = on;
    }

private:
    bool _currentState = false;
};

}  // namespace zb
