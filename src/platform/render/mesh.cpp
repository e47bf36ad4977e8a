/*
 * Keeps a mesh's vertices and indices, and works out its bounds once, when it is made.
 */
#include "platform/render/mesh.h"

namespace zb {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // An empty mesh keeps default bounds, as there is no first vertex to start from.
    if (_vertices.empty()) return;
    // Starting from a vertex keeps the origin out of the box unless the mesh reaches it.
    _bounds = {_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices)
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
}

const MeshPtr& Mesh::Quad() {
    const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, 0.5f - v, 0}, {0, 0, -1}, {u, v}}; };
    static const MeshPtr quad =
        std::make_shared<Mesh>(std::vector{corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    return quad;
}

}  // namespace zb
