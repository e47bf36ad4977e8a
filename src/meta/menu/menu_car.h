#pragma once

#include "platform/animation/animator.h"
#include "platform/text/label.h"

namespace zb {

/// A decoration of the menu that can carry a level's number. Its animator enters ArriveState by itself
/// each time the car is shown; the car leaves in DepartState as soon as a switch out of the menu is asked
/// for, while the loading screen covers the scene, so the player hears it go.
class MenuCar final : public Component {
public:
    static constexpr const char* ArriveState = "CartArrive";
    static constexpr const char* DepartState = "CartDepart";

    Handle<Label> levelNoText;
    Handle<Animator> animator;

    void SetLevelNo(int levelNo) { levelNoText->SetText(std::to_string(levelNo)); }

private:
    void OnEnable() override { _departed = false; }
    void OnFrame() override;

    bool _departed = false;
};

}  // namespace zb
