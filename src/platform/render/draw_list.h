#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/instance_list.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zb {

struct Vertex2D {
    Vec2 position;  ///< In Screen units.
    Vec2 uv;
    Color color;
    /// Passed through to the shader, for materials that need more per vertex. Without a material,
    /// an x of 1 adds light instead of covering what is behind.
    Vec4 extra;
};

/// Corners in the order bottom left, top left, top right, bottom right.
using Quad2D = std::array<Vertex2D, 4>;

/// Flat triangles in painting order. Neighbours with the same texture, material and clip share a draw call.
class DrawList {
public:
    /// For what is added from now on. No texture is plain white; no material multiplies texture and colour.
    void SetBrush(const TexturePtr& texture, const MaterialPtr& material = nullptr);
    /// In Screen units; nothing means the whole screen.
    void SetClip(const std::optional<Rect>& clip);

    void AddQuad(const Quad2D& quad);
    void AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);

    // For the renderer.

    struct Batch {
        TexturePtr texture;
        MaterialPtr material;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// The most Screen units that one unit of the texture is shown at.
        float magnification = 0;
        /// One of its quads shows the texture, at full strength, over the whole screen.
        bool fillsScreen = false;
    };

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    void Clear();

private:
    /// Counts triangles whose vertices are about to be added.
    void AddIndices(std::initializer_list<std::uint32_t> corners);
    void NoteMagnification(const Quad2D& quad);

    std::vector<Vertex2D> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    Batch _next;
    /// Of the batch before the brush was last set, and the least of any quad since.
    float _earlierMagnification = 0;
    std::optional<float> _brushMagnification;
};

/// A component that its canvas draws, in the order of the hierarchy.
class CanvasDrawable {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~CanvasDrawable() = default;
};

/// A flat layer over the world. The enabled ones are drawn from the lowest sorting order up.
class Overlay : public Component, public InstanceList<Overlay> {
public:
    int sortingOrder = 0;

    /// The enabled ones in painting order; of two with one sorting order, the older comes first.
    static std::vector<Overlay*> Sorted();

    virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace zb
