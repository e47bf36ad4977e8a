#pragma once

#include "platform/ui/rect_transform.h"

namespace zb {

/// Lets the finger drag `content` up and down inside this object's rectangle, with momentum and a soft stop.
/// The object needs a raycast target to catch presses between the items, and usually a RectClip.
class ScrollView final : public Component {
public:
    /// A child whose anchor and pivot are at its top.
    Handle<RectTransform> content;

    void ScrollToTop();
    /// Scrolls at once, as little as brings `item` wholly into view.
    void Reveal(const RectTransform& item);
};

}  // namespace zb
