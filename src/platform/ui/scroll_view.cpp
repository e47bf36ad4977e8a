/*
 * Turns pointer movement into a vertical offset of the content and keeps it moving once the finger
 * lifts. BeginDrag records the grip, Drag places the content and measures its speed, and
 * OnLateFrame then glides and springs back while nothing is held. The content's own anchored
 * position is the only record of the offset, so the ends are worked out afresh from the current
 * sizes.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/frame_time.h"
#include "platform/ui/stack_layout.h"

namespace zb {
namespace {

/// The furthest that the content can be pulled past either end.
constexpr float MaxStretch = 400;
constexpr float RestingSpeed = 5;

// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.5f;
constexpr float OvershootFriction = 30;
constexpr float SpringBack = 12;
constexpr float VelocityMemory = 20;

float Decay(float rate) { return std::exp(-rate * Time::UnscaledDeltaTime()); }

}  // namespace

void ScrollView::ScrollToTop() {
    StopGliding();
    SetOffset(0);
}

void ScrollView::Reveal(const AnchoredRect& item) {
    // The measurements below need settled positions, and the layouts may not have run yet in this
    // frame.
    StackLayout::RebuildNow(Object());
    const Rect view = Object().Get<AnchoredRect>().LocalRect();
    const Rect box = item.ScreenRect();
    const float below = std::max(0.0f, view.min.y - LocalHeightOf(box.min));
    const float above = std::max(0.0f, LocalHeightOf(box.max) - view.max.y);
    StopGliding();
    SetOffset(std::clamp(Offset() + below - above, 0.0f, MaxOffset()));
}

void ScrollView::BeginDrag(Vec2 point) {
    _isDragged = true;
    _grabbedHeight = LocalHeightOf(point);
    _grabbedOffset = Offset();
}

void ScrollView::Drag(Vec2 point) {
    if (!_isDragged) return;
    const float pulled = _grabbedOffset + LocalHeightOf(point) - _grabbedHeight;
    const float excess = Overshoot(pulled);
    // An excess of 400 shows as 200 and one of 1200 as 300, so the pull stiffens and stays short
    // of MaxStretch.
    const float offset = pulled - excess + excess / (1 + std::abs(excess) / MaxStretch);
    // The speed must be taken before SetOffset, while Offset() still gives the previous position.
    // A frame of no length is left out, as it would divide by zero.
    if (const float elapsed = Time::UnscaledDeltaTime(); elapsed > 0)
        _velocity = Lerp((offset - Offset()) / elapsed, _velocity, Decay(VelocityMemory));
    SetOffset(offset);
}

void ScrollView::OnLateFrame() {
    if (_isDragged || !content) return;
    const float offset = Offset() + _velocity * std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    const float excess = Overshoot(offset);
    _velocity *= Decay(excess == 0 ? GlideFriction : OvershootFriction);
    if (std::abs(_velocity) < RestingSpeed) StopGliding();
    // Within the range the excess is zero and the offset passes unchanged; past an end only the
    // excess shrinks.
    SetOffset(offset - excess + excess * Decay(SpringBack));
}

void ScrollView::OnDisable() {
    EndDrag();
    StopGliding();
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, content->Size().y - Object().Get<AnchoredRect>().Size().y);
}

float ScrollView::LocalHeightOf(Vec2 screenPoint) const {
    return Object().Get<AnchoredRect>().ScreenToLocal(screenPoint).y;
}

}  // namespace zb
