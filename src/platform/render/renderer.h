#pragma once

#include <string>

#include "platform/render/instance_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace zb {

class DrawQueue;

/// Something that the camera sees while it is active and enabled.
///
/// There are two sorting layers. "Default" is the world. What is on "UI" is drawn among the canvases, by
/// sorting order, still through the camera.
class Renderer : public Component, public InstanceList<Renderer> {
public:
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material);
    /// This renderer's own copy of its material, made at the first call.
    const MaterialPtr& OwnMaterial();

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsAmongCanvases() const { return _sortingLayerName == "UI"; }

    /// Adds what there is to see of it in this frame.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    explicit Renderer(MaterialPtr material) : _material(std::move(material)) {}

private:
    MaterialPtr _material;
    bool _ownsMaterial = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

/// Renderers that share a mesh and a material, or copies of one, are drawn in one call.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    bool castsShadows = true;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    Bounds WorldBounds() const;

    void Submit(DrawQueue& queue) const override;

private:
    MeshPtr _mesh;
};

/// An unlit picture in the world, facing along its object's negative z.
class SpriteRenderer final : public Renderer {
public:
    /// `size` is in world units.
    SpriteRenderer(Sprite sprite, Vec2 size);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    void Submit(DrawQueue& queue) const override;

private:
    Sprite _sprite;
    Vec2 _size;
};

}  // namespace zb
