#pragma once

#include "platform/render/gl/mesh_cache.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/sunlight.h"

namespace zb {

/// How far the sun's light gets, as seen from the sun.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Draws the queue's casters, unless they stand as they did last time, and returns the draw calls that
    /// took. `meshes` holds the queue's instances. Changes the framebuffer and the viewport.
    int Update(const DrawQueue& queue, const Lighting& lighting, MeshCache& meshes);
    /// For a shader that includes lighting.glsl.
    void Apply(const ShaderProgram& shader) const;

private:
    using Casters = std::vector<std::pair<const Mesh*, Mat4>>;

    /// Remembers the casters, and says whether they differ from those before.
    bool NoteCasters(const DrawQueue& queue);

    int _size;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
    ShaderProgram _shader{"shadow", "shadow"};
    Mat4 _worldToClip{0};
    Casters _casters;
    Casters _previousCasters;
};

}  // namespace zb
