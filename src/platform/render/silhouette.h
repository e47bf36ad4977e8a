#pragma once

#include "platform/render/mesh.h"

namespace zb {

/// A mesh's bare shape, coarse enough to be cheap and still good to cast its shadow with.
struct Silhouette {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;

    /// Merges the vertices in each cell of a grid. Cells are at most `cellSize` wide, and less along a side
    /// on which the mesh is thin, so that it doesn't vanish.
    static Silhouette Of(const Mesh& mesh, float cellSize);

    void Append(const Silhouette& other, const Mat4& matrix);
};

}  // namespace zb
