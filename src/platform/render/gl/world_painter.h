#pragma once

#include "platform/render/camera.h"
#include "platform/render/gl/mesh_cache.h"
#include "platform/render/gl/shadow_map.h"

namespace zb {

/// Draws what the camera sees. Its drawing methods return the number of draw calls they made.
class WorldPainter {
public:
    WorldPainter(TextureCache& textures, const RenderQuality& quality);

    void BeginFrame(const Camera& camera);
    /// Takes in what the next two methods draw.
    void Load(std::span<const Renderer* const> renderers);
    /// Changes the framebuffer and the viewport.
    int CastShadows();
    int Paint();

    /// Draws nothing with the shader in each state that it may meet.
    void WarmUp(const std::string& shader);

private:
    void Paint(const DrawQueue::Batch& batch);
    void SetFrameUniforms(const ShaderProgram& shader) const;

    TextureCache& _textures;
    ShaderLibrary _shaders;
    MeshCache _meshes;
    ShadowMap _shadowMap;
    std::size_t _trianglesPerFlush;
    DrawQueue _queue;
    const ShaderProgram* _shaderInUse = nullptr;

    Lighting _lighting;
    Mat4 _viewProjection;
    Vec3 _eye{0};
    Quat _viewRotation;
};

}  // namespace zb
