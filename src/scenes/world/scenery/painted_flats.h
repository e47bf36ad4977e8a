#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace zb {

/// Stands pictures up in the world, as on a stage, so that the camera sees each at its natural size.
/// Places are in Screen units from the top left, as tools/scenery/paint.py has them.
class PaintedFlats {
public:
    PaintedFlats(const Camera& camera, SceneObject& parent) : _camera(camera), _parent(parent) {}

    /// An object that faces the camera, and under which one unit is one Screen unit.
    SceneObject& Anchor(std::string name, Vec2 place) const;
    /// A picture as wide as the screen, from `top` down.
    SpriteRenderer& Hang(const std::string& picture, float top, int layer) const;
    /// Lays such a picture on the level plane at `height`, where it takes shadows.
    MeshRenderer& Lay(const std::string& picture, float top, float height) const;

    /// Shows a picture of data/art/scenery/ on `object`, behind the whole world; higher layers cover lower.
    static SpriteRenderer& Show(SceneObject& object, const std::string& picture, int layer);

private:
    Ray RayThrough(Vec2 place) const;

    const Camera& _camera;
    SceneObject& _parent;
};

}  // namespace zb
