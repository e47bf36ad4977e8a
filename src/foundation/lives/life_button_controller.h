#pragma once

#include "platform/scene/scene_object.h"

namespace zb {

class VuskButton;

/// The lives display that opens the more-lives popup, and gives way to unlimited-life time.
/// It hides the button's object, so it must sit on another one.
class LifeButtonController final : public Component {
public:
    Handle<VuskButton> button;
    Handle<SceneObject> plusGO;
    Handle<SceneObject> normalLifeIcon;
    Handle<SceneObject> unlimitedLifeIcon;
    Handle<SceneObject> normalLifeCounter;
    Handle<SceneObject> unlimitedLifeCounter;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void UpdateButton(int count);
    void OnClick();
};

}  // namespace zb
