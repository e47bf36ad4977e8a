#pragma once

#include "meta/menu/page_type.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zb {

class VuskButton;

/// A tab while it is not selected.
class BottomNavigationSmallItem final : public Component {
public:
    Handle<AnchoredRect> rectTransform;
};

/// A tab while it is selected.
class BottomNavigationBigItem final : public Component {
public:
    static constexpr float SelectDuration = 0.075f;

    Handle<AnchoredRect> rectTransform;
    Handle<AnchoredRect> contentTransform;

    void PlaySelectAnimation();

private:
    Tween _selectAnimation;
};

/// Selects its page when its button is clicked.
class BottomNavigationButton final : public Component {
public:
    PageType pageType = PageType::Home;
    Handle<VuskButton> button;

    void OnClick();

private:
    void OnCreate() override;
};

}  // namespace zb
