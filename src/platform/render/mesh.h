#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace zb {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

/// Triangles that never change. For a triangle (a, b, c), cross(b - a, c - a) points out of its front.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// One unit square around the origin, facing negative z, showing a whole picture upright.
    static const std::shared_ptr<const Mesh>& Quad();

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace zb
