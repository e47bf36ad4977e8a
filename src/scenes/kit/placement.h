#pragma once

#include "platform/input/screen.h"
#include "platform/ui/anchored_rect.h"

namespace zb::kit {

/// A piece of a screen, as a parent or as a neighbour. Objects, components and the kit's parts all convert to
/// it.
struct Node {
    Node(SceneObject& both) : Node(both, both) {}
    Node(const Component& component) : Node(component.Object()) {}
    template <class T>
    Node(const Handle<T>& handle) : Node(*handle) {}
    Node(SceneObject& outer, SceneObject& inner) : object(outer), content(inner) {}

    AnchoredRect& GetRect() const { return object.Get<AnchoredRect>(); }

    /// The whole piece: what is placed, moved and hidden.
    SceneObject& object;
    /// Where its children go. On a button, this is the face that squashes.
    SceneObject& content;
};

/// Where a new piece goes in its parent; by default, the middle. Every piece has its pivot in its centre.
struct Place {
    Vec2 anchor{0.5f};
    Vec2 offset{0};
    /// Pushes the piece by half its own size this way, so that `offset` is its edge instead of its centre.
    Vec2 push{0};
};

// The piece's centre, measured from the parent's centre, or inwards from one of its edges or corners.
constexpr Place At(float x, float y) { return {{0.5f, 0.5f}, {x, y}}; }
constexpr Place Top(float down, float x = 0) { return {{0.5f, 1}, {x, -down}}; }
constexpr Place Bottom(float up, float x = 0) { return {{0.5f, 0}, {x, up}}; }
constexpr Place Left(float in, float y = 0) { return {{0, 0.5f}, {in, y}}; }
constexpr Place Right(float in, float y = 0) { return {{1, 0.5f}, {-in, y}}; }
constexpr Place TopLeft(float in, float down) { return {{0, 1}, {in, -down}}; }
constexpr Place TopRight(float in, float down) { return {{1, 1}, {-in, -down}}; }
constexpr Place BottomLeft(float in, float up) { return {{0, 0}, {in, up}}; }
constexpr Place BottomRight(float in, float up) { return {{1, 0}, {-in, up}}; }

// Next to a sibling, with `gap` between their edges. These are anchored to the parent's centre.
Place Below(Node sibling, float gap);
Place Above(Node sibling, float gap);
Place LeftOf(Node sibling, float gap);
Place RightOf(Node sibling, float gap);

/// An empty rectangle, to hold other pieces.
AnchoredRect& Group(Node parent, std::string name, Vec2 size = Vec2(0), Place place = {});
/// An empty rectangle that is as large as its parent.
AnchoredRect& Cover(Node parent, std::string name);

/// Deactivates a piece that a rule will show later, and gives its object.
SceneObject& Hidden(Node piece);

}  // namespace zb::kit
