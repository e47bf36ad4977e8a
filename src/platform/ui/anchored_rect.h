#pragma once

#include "platform/scene/scene_object.h"

namespace zb {

/// Gives its object a rectangle, anchored to the rectangle of the parent object.
///
/// Anchors and the pivot run from (0, 0), bottom left, to (1, 1); all start in the middle. The object's own
/// position is the pivot, so moving, turning, scaling and re-parenting the object work as anywhere else.
/// Under a canvas the world is the screen: world positions are in Screen units.
class AnchoredRect final : public Component {
public:
    /// A new child object with a rectangle in the middle of its parent.
    static AnchoredRect& Create(SceneObject& parent, std::string name, Vec2 size = Vec2(0),
                                Vec2 position = Vec2(0));
    /// A new child object whose rectangle is its parent's.
    static AnchoredRect& CreateStretched(SceneObject& parent, std::string name);

    /// The pivot's offset from its place between the anchors. The setters below all keep it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the space between the anchors; with both anchors in one place, the size itself.
    Vec2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 size);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }

    Vec2 Size() const;
    /// In the object's local space.
    Rect LocalRect() const;
    /// The box around it on the screen.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const { return Vec2(Object().TransformPoint(Vec3(localPoint, 0))); }
    /// False while the object is scaled to nothing.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 AnchorPointWithin(const Rect& parent) const;
    template <class Change>
    void Reshape(Change change);
    void MoveChildrenAlong(const Rect& before, const Rect& after);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _extraSize{0};
};

}  // namespace zb
