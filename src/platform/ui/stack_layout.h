#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

/// Lines up its object's active children by their own sizes, each centred across the line, late in every
/// frame.
class StackLayout final : public Component {
public:
    enum class Direction { Down, Right };

    explicit StackLayout(Direction direction, float spacing = 0) : _direction(direction), _spacing(spacing) {}

    Insets padding;
    /// Whether the object's rectangle takes the line's length; otherwise the line is centred in it.
    bool fitsContent = true;

    /// Brings every layout on and under `root` up to date now, innermost first.
    static void RebuildNow(SceneObject& root);

private:
    void OnLateFrame() override { RebuildNow(Object()); }
    void Arrange();

    Direction _direction;
    float _spacing;
};

}  // namespace zb
