#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace zb {

/// How a surface answers the light.
struct Finish {
    float roughness;
    float metalness = 0;
};

namespace finish {
inline constexpr Finish Matte{0.85f};
inline constexpr Finish Varnished{0.55f};
inline constexpr Finish Painted{0.35f};
inline constexpr Finish Tin{0.3f, 0.3f};
inline constexpr Finish Metal{0.28f, 0.55f};
inline constexpr Finish Glass{0.12f, 0.1f};
}  // namespace finish

/// The squares of the picture "wood".
namespace wood {
enum { Crate, Staves, Lid, Boards, Plain, Squares };
}

/// The one lit material with that finish and that picture from data/art/world/, if any. Sharing it is what
/// lets models be drawn together.
MaterialPtr LitMaterial(const Finish& finish, const std::string& picture = {});

/// A mesh and what it is made of.
struct Model {
    MeshPtr mesh;
    MaterialPtr material;

    /// Shows the model on a new child of `parent`.
    MeshRenderer& AddTo(SceneObject& parent, std::string name, const Vec3& position = Vec3(0)) const;
};

}  // namespace zb
