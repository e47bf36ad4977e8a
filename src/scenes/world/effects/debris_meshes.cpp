/*
 * Models the debris shapes in code and hands them out by their enum value. They are built together
 * on the first request and shared from then on. The random streams have fixed seeds, so the dents
 * and chips come out alike in each run. Colours are white or a shade of it, which leaves the real
 * colour to whoever draws the piece.
 */
#include "scenes/world/effects/debris_meshes.h"

#include <array>

#include "platform/core/random.h"
#include "scenes/world/modelling/mesh_builder.h"

namespace zb {
namespace {

/// A piece of a can's wall, curved and creased.
MeshPtr Scrap() {
    constexpr int Columns = 4, Rows = 3;
    RandomStream dents(3);
    Vec3 grid[Columns + 1][Rows + 1];
    for (int column = 0; column <= Columns; ++column) {
        for (int row = 0; row <= Rows; ++row) {
            // The angle is in radians, so the sheet bends through about 126 degrees.
            const float angle = Lerp(-1.1f, 1.1f, static_cast<float>(column) / Columns);
            const Vec3 smooth(0.52f * std::sin(angle), 0.5f * std::cos(angle) - 0.36f,
                              Lerp(-0.42f, 0.42f, static_cast<float>(row) / Rows));
            // The dents are put into the grid before any triangle is made. Neighbouring cells then
            // read the same corner, and no cracks open between them.
            grid[column][row] = smooth + dents.Range(Vec3(-0.07f), Vec3(0.07f));
        }
    }
    MeshBuilder mesh;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const Vec3 &a = grid[column][row], &b = grid[column][row + 1];
            const Vec3 &c = grid[column + 1][row + 1], &d = grid[column + 1][row];
            mesh.Paint(White).Triangle(a, b, c).Triangle(a, c, d);
            // The same two triangles wound the other way, since a triangle has one front. They
            // give the sheet a darker inside.
            mesh.Paint(White.Shaded(0.85f)).Triangle(a, c, b).Triangle(a, d, c);
        }
    }
    return mesh.Build();
}

MeshPtr Lid() {
    MeshBuilder mesh;
    mesh.Paint(White.Shaded(0.9f)).Cylinder(0.46f, 0.05f, 0, 12).Paint(White).Torus(0.46f, 0.055f, 12);
    return mesh.Build();
}

MeshPtr Shard() {
    return MeshBuilder()
        .Slab({{-0.32f, -0.38f}, {0.2f, -0.5f}, {0.32f, -0.1f}, {-0.08f, 0.5f}}, 0.09f)
        .Build();
}

MeshPtr Blob() { return MeshBuilder().At(Vec3(0), {}, {1, 0.6f, 0.9f}).Sphere(0.5f, 8).Build(); }

/// Two rough rings of corners between two poles.
MeshPtr Rock() {
    constexpr int Corners = 5;
    RandomStream chips(11);
    // A twist of 0.5 turns a ring by half a step, here 36 of 72 degrees, so that the lower corners
    // sit between the upper ones.
    const auto ring = [&](float y, float twist) {
        std::array<Vec3, Corners> corners;
        for (int i = 0; i < Corners; ++i)
            corners[i] =
                AngleAxis(360 * (static_cast<float>(i) + twist) / Corners, axis::Up) * Vec3(0, y, 0.47f) +
                chips.Range(Vec3(-0.11f), Vec3(0.11f));
        return corners;
    };
    const auto upper = ring(0.25f, 0), lower = ring(-0.25f, 0.5f);
    MeshBuilder mesh;
    const auto facet = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        // Draws from the same stream as the corners, so the order of the facets decides their
        // shades.
        mesh.Paint(White.Shaded(chips.Range(0.85f, 1.0f))).Triangle(a, b, c);
    };
    // Four facets for each corner, 20 in all: one to the top pole, two round the waist and one to
    // the bottom pole.
    for (int i = 0; i < Corners; ++i) {
        const int next = (i + 1) % Corners;
        facet({0.08f, 0.4f, 0}, upper[i], upper[next]);
        facet(upper[i], lower[i], upper[next]);
        facet(lower[i], lower[next], upper[next]);
        facet({0, -0.4f, 0.06f}, lower[next], lower[i]);
    }
    return mesh.Build();
}

/// A board that has split into two ragged tongues.
MeshPtr Plank() {
    // The notch between the tongues would make a single outline concave, and Slab needs a convex
    // one. Two slabs therefore meet at x = 0.01, the second a bit darker.
    MeshBuilder mesh;
    mesh.Slab({{-0.14f, -0.5f}, {0.01f, -0.5f}, {0.01f, 0.24f}, {-0.08f, 0.5f}, {-0.14f, 0.3f}}, 0.09f);
    mesh.Paint(White.Shaded(0.84f));
    mesh.Slab({{0.01f, -0.5f}, {0.14f, -0.5f}, {0.14f, 0.1f}, {0.09f, 0.34f}, {0.01f, 0.14f}}, 0.09f);
    return mesh.Build();
}

MeshPtr Hoop() { return MeshBuilder().At(Vec3(0), {}, {1, 1.4f, 1}).Torus(0.46f, 0.04f, 14).Build(); }

}  // namespace

const MeshPtr& DebrisMesh(DebrisShape shape) {
    // The order must match DebrisShape, whose value is the index.
    static const std::array meshes{Scrap(), Lid(), Shard(), Blob(), Rock(), Plank(), Hoop()};
    return meshes[static_cast<std::size_t>(shape)];
}

}  // namespace zb
