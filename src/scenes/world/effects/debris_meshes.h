#pragma once

#include "platform/render/mesh.h"

namespace zb {

/// The few shapes that all debris is made of, so that a whole collapse takes a draw call for each.
enum class DebrisShape { Scrap, Lid, Shard, Blob, Rock, Plank, Hoop };

/// White, about one unit across, and centred.
const MeshPtr& DebrisMesh(DebrisShape shape);

}  // namespace zb
