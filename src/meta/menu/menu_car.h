#pragma once

#include "platform/animation/animator.h"
#include "platform/text/label.h"

namespace zb {

/// A decoration of the menu that can carry a level's number.
class MenuCar final : public Component {
public:
    Handle<Label> levelNoText;
    Handle<Animator> animator;

    void SetLevelNo(int levelNo) { levelNoText->SetText(std::to_string(levelNo)); }
};

}  // namespace zb
