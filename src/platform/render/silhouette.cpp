/*
 * Simplifies a mesh by vertex clustering: vertices that fall into one grid cell become their
 * average, and triangles are rebuilt on those points. Append joins several results into one shape.
 */
#include "platform/render/silhouette.h"

#include <array>
#include <map>
#include <set>

namespace zb {

Silhouette Silhouette::Of(const Mesh& mesh, float cellSize) {
    constexpr float FewestCells = 3;
    const Bounds& bounds = mesh.LocalBounds();
    // A side 0.3 long gets cells of 0.1 even if cellSize is 1, so its two faces stay apart. The
    // lower limit prevents division by zero for a flat mesh.
    const Vec3 cell = glm::clamp(bounds.Size() / FewestCells, 1e-4f, cellSize);

    std::map<std::array<int, 3>, std::uint32_t> pointOfCell;
    std::vector<std::uint32_t> pointOfVertex;
    std::vector<Vec4> sums;
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vec3 at = (vertex.position - bounds.Center()) / cell;
        const auto [entry, isNew] = pointOfCell.try_emplace(
            {RoundToInt(at.x), RoundToInt(at.y), RoundToInt(at.z)}, static_cast<std::uint32_t>(sums.size()));
        if (isNew) sums.emplace_back(0);
        // The fourth component counts the vertices, for the average below.
        sums[entry->second] += Vec4(vertex.position, 1);
        pointOfVertex.push_back(entry->second);
    }

    Silhouette silhouette;
    for (const Vec4& sum : sums) silhouette.points.push_back(Vec3(sum) / sum.w);
    std::set<std::array<std::uint32_t, 3>> seen;
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array corners{pointOfVertex[indices[i]], pointOfVertex[indices[i + 1]],
                           pointOfVertex[indices[i + 2]]};
        // Two corners in one cell leave no area.
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
        // Starting with the smallest index makes equal triangles compare equal and keeps their
        // winding: (5, 2, 7) becomes (2, 7, 5). The same corners wound the other way still count
        // as another triangle.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        if (seen.insert(corners).second)
            silhouette.indices.insert(silhouette.indices.end(), corners.begin(), corners.end());
    }
    return silhouette;
}

void Silhouette::Append(const Silhouette& other, const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const Vec3& point : other.points) points.emplace_back(matrix * Vec4(point, 1));
    // Shifted past the points that were there before: after 8 points, index 2 becomes 10.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

}  // namespace zb
