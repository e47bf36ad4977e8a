#pragma once

#include "scenes/world/modelling/mesh_builder.h"

namespace zb {

/// Adds a spoked wheel with an iron tyre, standing at `center`; `turn` takes its axle from y to where it
/// belongs.
void AddSpokedWheel(MeshBuilder& mesh, const Vec3& center, const Quat& turn, float radius,
                    const Color& color);

}  // namespace zb
