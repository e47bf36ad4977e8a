/*
 * Works out rectangles from anchors, pivot and extra size, relative to the parent's rectangle.
 * Only the object's local position is stored; the anchored position is derived from it. A change
 * of shape therefore has to go through Reshape, which restores that offset and then shifts the
 * rectangles below.
 */
#include "platform/ui/anchored_rect.h"

namespace zb {

AnchoredRect& AnchoredRect::Create(SceneObject& parent, std::string name, Vec2 size, Vec2 position) {
    auto& rect = parent.CreateChild(std::move(name)).Add<AnchoredRect>();
    // Written directly, as a new object has no children to move and the next line places it.
    rect._extraSize = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

AnchoredRect& AnchoredRect::CreateStretched(SceneObject& parent, std::string name) {
    auto& rect = Create(parent, std::move(name));
    rect.SetAnchors(Vec2(0), Vec2(1));
    return rect;
}

template <class Change>
void AnchoredRect::Reshape(Change change) {
    // Both are measured before the change, since afterwards they would come from the new values.
    // Moving the pivot of a 100 wide rectangle from 0.5 to 0 turns -50..50 into 0..100, and a
    // child anchored in the middle moves by 50.
    const Vec2 position = AnchoredPosition();
    const Rect before = LocalRect();
    change();
    SetAnchoredPosition(position);
    MoveChildrenAlong(before, LocalRect());
}

Vec2 AnchoredRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - AnchorPointWithin(ParentRect());
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(AnchorPointWithin(ParentRect()) + position, Object().LocalPosition().z));
}

void AnchoredRect::SetExtraSize(Vec2 size) {
    if (size != _extraSize) Reshape([&] { _extraSize = size; });
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    Reshape([&] { _pivot = pivot; });
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

Vec2 AnchoredRect::Size() const { return LocalRect().Size(); }

// With both anchors in one place the parent's size is multiplied by zero, so the walk up the
// parents is spared.
Rect AnchoredRect::LocalRect() const { return RectWithin(_anchorMin == _anchorMax ? Rect{} : ParentRect()); }

Rect AnchoredRect::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Object().WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

Vec2 AnchoredRect::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(Object().InverseTransformPoint(Vec3(screenPoint, Object().Position().z)));
}

bool AnchoredRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    // A scale of zero has no inverse, so it is ruled out before the point is transformed.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

Rect AnchoredRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const auto* rect = parent ? parent->Find<AnchoredRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Rect AnchoredRect::RectWithin(const Rect& parent) const {
    // For a parent 200 wide, anchors at 0.25 and 0.75 and an extra 20, the width is 200 * 0.5 + 20
    // = 120; a pivot of 0.5 makes that -60..60.
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _extraSize;
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Vec2 AnchoredRect::AnchorPointWithin(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void AnchoredRect::MoveChildrenAlong(const Rect& before, const Rect& after) {
    if (before == after) return;
    for (const auto& child : Object().Children()) {
        auto* rect = child->Find<AnchoredRect>();
        if (!rect) continue;
        // Both places are computed from the rectangles passed down, because ParentRect already
        // gives the new one. A child without a rectangle is skipped with everything under it.
        const Vec2 shift = rect->AnchorPointWithin(after) - rect->AnchorPointWithin(before);
        child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
        rect->MoveChildrenAlong(rect->RectWithin(before), rect->RectWithin(after));
    }
}

}  // namespace zb
