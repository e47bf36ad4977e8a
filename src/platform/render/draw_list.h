#pragma once

#include <array>
#include <optional>

#include "platform/core/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zb {

struct Vertex2D {
    Vec2 position;  ///< In Screen units.
    Vec2 uv;
    Color color;
    /// Passed through to the shader, for materials that need more per vertex.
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
};

/// A component that its canvas draws, in the order of the hierarchy.
class CanvasDrawable {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~CanvasDrawable() = default;
};

/// A flat layer over the world. The enabled ones are drawn from the lowest sorting order up.
class Overlay : public Component {
public:
    int sortingOrder = 0;

    virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace zb
