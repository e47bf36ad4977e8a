#pragma once

#include "platform/scene/component.h"

namespace zb {

class BoxCollider;

/// The pieces of a blocker's bar, which follow its width.
class BlockerParts final : public Component {
public:
    Handle<SceneObject> background;
    Handle<SceneObject> topEdge;
    Handle<SceneObject> bottomEdge;
    Handle<SceneObject> leftEdge;
    Handle<SceneObject> rightEdge;
    Handle<SceneObject> topLeft;
    Handle<SceneObject> bottomLeft;
    Handle<SceneObject> topRight;
    Handle<SceneObject> bottomRight;
    Handle<BoxCollider> boxCollider;

    void Resize(float width);
};

}  // namespace zb
