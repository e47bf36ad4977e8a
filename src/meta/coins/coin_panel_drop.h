#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

/// Lifts a popup's coin panel off the top of the screen and lets it drop back into its place.
inline Tween DropCoinPanel(AnchoredRect& panel) {
    constexpr Vec2 Lift{0, 500};
    const Vec2 place = panel.AnchoredPosition();
    panel.SetAnchoredPosition(place + Lift);
    return Tween::AnchoredMoveY(panel, place.y, 0.4f).SetEase(Ease::OutBack);
}

}  // namespace zb
