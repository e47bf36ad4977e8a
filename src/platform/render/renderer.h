#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace zb {

/// Something that the camera sees while it is active and enabled.
///
/// There are two sorting layers. "Default" is the world. What is on "UI" is drawn among the canvases, by
/// sorting order, still through the camera.
class Renderer : public Component {
public:
    const MaterialPtr& SharedMaterial() const;
    void SetMaterial(MaterialPtr material);
    /// This renderer's own copy of its material, made at the first call.
    const MaterialPtr& OwnMaterial();

    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name);
    int SortingOrder() const;
    void SetSortingOrder(int order);
};

/// Renderers that share a mesh and a material, or copies of one, are drawn in one call.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    bool castsShadows = true;

    const MeshPtr& GetMesh() const;
    Bounds WorldBounds() const;
};

/// An unlit picture in the world, facing along its object's negative z.
class SpriteRenderer final : public Renderer {
public:
    /// `size` is in world units.
    SpriteRenderer(Sprite sprite, Vec2 size);

    const Sprite& GetSprite() const;
    void SetSprite(Sprite sprite);
};

}  // namespace zb
