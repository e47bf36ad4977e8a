#pragma once

#include <unordered_map>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/render_quality.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/silhouette.h"
#include "platform/render/sunlight.h"

namespace zb {

/// How far the sun's light gets, as seen from the sun.
class ShadowMap {
public:
    explicit ShadowMap(const RenderQuality& quality);

    /// Draws the queue's casters, unless they stand as they did last time, and returns the draw calls that
    /// took: one or none. Changes the framebuffer and the viewport.
    int Update(const DrawQueue& queue, const Lighting& lighting);
    /// For a shader that includes lighting.glsl.
    void Apply(const ShaderProgram& shader) const;

private:
    using Casters = std::vector<std::pair<const Silhouette*, Mat4>>;
    struct Simplified {
        std::weak_ptr<const Mesh> source;
        Silhouette silhouette;
    };

    /// Remembers the casters, and says whether they differ from those before.
    bool NoteCasters(const DrawQueue& queue);
    const Silhouette& SilhouetteOf(const MeshPtr& mesh);
    void DrawCasters();

    RenderQuality _quality;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
    ShaderProgram _shader{"shadow", {}};
    Mat4 _worldToClip{0};
    Casters _casters;
    Casters _previousCasters;
    std::unordered_map<const Mesh*, Simplified> _silhouettes;
    Silhouette _allCasters;
    GlVertexArray _layout;
    GlBuffer _points;
    GlBuffer _indices;
};

}  // namespace zb
