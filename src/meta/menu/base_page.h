#pragma once

#include "platform/scene/scene_object.h"

namespace zb {

/// One full screen of the menu. It is prepared, and then shown, each time it is selected.
class BasePage : public Component {
public:
    virtual void Prepare() = 0;
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
};

}  // namespace zb
