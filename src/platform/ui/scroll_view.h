#pragma once

#include "platform/ui/anchored_rect.h"

namespace zb {

/// Lets the finger drag `content` up and down inside this object's rectangle, with momentum and a soft stop.
/// The object needs a raycast target to catch presses between the items, and usually a RectClip.
class ScrollView final : public Component {
public:
    /// A child whose anchor and pivot are at its top.
    Handle<AnchoredRect> content;

    void ScrollToTop();
    /// Scrolls at once, as little as brings `item` wholly into view.
    void Reveal(const AnchoredRect& item);

    // Called by the pointer router, with points of the screen.
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag() { _isDragged = false; }
    /// A finger that comes down stops the glide.
    void StopGliding() { _velocity = 0; }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    /// How far the content has been pushed up from its top position.
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);
    float MaxOffset() const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
    float LocalHeightOf(Vec2 screenPoint) const;

    bool _isDragged = false;
    float _grabbedHeight = 0;
    float _grabbedOffset = 0;
    float _velocity = 0;
};

}  // namespace zb
