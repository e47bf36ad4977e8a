#pragma once

#include <optional>
#include <vector>

#include "gameplay/prelevel_booster_helper.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace zb {

class Image;
class Label;
class VuskButton;

/// Switches one booster on or off for the next level, or offers more when none is left.
class PrelevelBoosterSelectButton final : public Component {
public:
    enum class State { Locked, NoneRemaining, Unselected, Selected, FreeUnselected };

    PrelevelBoosterType type = PrelevelBoosterType::Rocket;
    Handle<SceneObject> unselectedBG, selectedBG, lockedBG, lockedFrame;
    Handle<Label> lockedUnlockLevelText;
    Handle<VuskButton> button;
    Handle<Label> countText;
    Handle<SceneObject> countSign, selectedSign, plusSign, freeSign;
    std::vector<Handle<Image>> boosterIconImages, boosterIconLockedImages;
    /// Indexed by PrelevelBoosterType.
    std::vector<Sprite> boosterIconSprites, boosterIconLockedSprites;

    void Prepare();
    void UpdateState(State state);
    void OnClick();
    bool GetSelected() const { return _currentState == State::Selected; }
    /// Also takes the selection back.
    void OnCountUpdated(int amount);

private:
    void OnDestroy() override;
    State UnselectedState() const { return _isFree ? State::FreeUnselected : State::Unselected; }

    std::optional<State> _currentState;
    bool _isFree = false;
};

}  // namespace zb
