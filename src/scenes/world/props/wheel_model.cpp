/*
 * Adds a wheel to a mesh that is already being built, shaping its parts for a radius of 1 and
 * letting the transform scale them to the wanted size.
 */
#include "scenes/world/props/wheel_model.h"

#include "scenes/world/modelling/world_palette.h"

namespace zb {

void AddSpokedWheel(MeshBuilder& mesh, const Vec3& center, const Quat& turn, float radius,
                    const Color& color) {
    const auto ring = [](float inner, float outer, float half) {
        // The outline ends where it began, which closes the ring, and its outer edges are cut back
        // by 0.03.
        return std::vector<Vec2>{{inner, -half},        {outer - 0.03f, -half}, {outer, 0.03f - half},
                                 {outer, half - 0.03f}, {outer - 0.03f, half},  {inner, half},
                                 {inner, -half}};
    };
    mesh.Plain().At(center, turn, Vec3(radius));
    mesh.Paint(color).Lathe(ring(0.7f, 0.96f, 0.17f), 1, 22);
    mesh.Paint(paint::Iron).Lathe(ring(0.9f, 1, 0.12f), 1, 22);
    mesh.Paint(paint::Brass).Cylinder(0.22f, 0.56f, 0.08f, 12);
    // Each bar crosses the whole wheel, so four make eight spokes. Their ends, at 0.75, are buried
    // in the rim, which starts at 0.7.
    for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f})
        mesh.Paint(paint::Cream)
            .At(center, turn * AngleAxis(degrees, axis::Up), Vec3(radius))
            .Box({1.5f, 0.13f, 0.13f});
}

}  // namespace zb
