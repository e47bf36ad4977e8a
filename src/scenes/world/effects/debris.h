#pragma once

#include <vector>

#include "platform/scene/object_template.h"
#include "scenes/world/effects/debris_meshes.h"
#include "scenes/world/modelling/surfaces.h"

namespace zb {

/// What broke an object, which decides how hard its pieces fly.
enum class BreakCause { Landing, Shot, Blast };

/// Some like pieces of a broken object.
struct Pieces {
    DebrisShape shape;
    int count;
    /// Roughly, in world units.
    float size;
    Color color;
    Finish finish;
};

/// The pieces of an object that is `height` units long, spread through the space that it filled.
ObjectTemplate DebrisTemplate(const std::vector<Pieces>& pieces, int height, BreakCause cause);

}  // namespace zb
