#pragma once

#include "platform/render/gl/flat_painter.h"
#include "platform/render/gl/render_quality.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/world_painter.h"

namespace zb {

/// Draws the scene as it stands: shadows, the world, then the overlays. It needs a current OpenGL ES 3
/// context for as long as it lives.
class FrameRenderer {
public:
    explicit FrameRenderer(const RenderQuality& quality);
    ~FrameRenderer();

    /// Null without a screen.
    static FrameRenderer* Current() { return _current; }

    /// Fills the framebuffer, with black bars where its shape is not the Screen's. Returns the number of
    /// draw calls.
    int Draw(GLuint framebuffer, PixelSize size);
    /// For a host that will go on drawing; see TextureCache::PrepareUnseen.
    void PrepareUnseen() { _textures.PrepareUnseen(); }
    /// Has the driver compile the shader for the framebuffer that was last drawn to.
    void WarmUp(const std::string& shader);

private:
    void CollectRenderers(const Camera* camera);
    void BeginPicture(const Color& background) const;
    void ClearDepth() const;
    int DrawOverlays();
    int FlushDrawList();

    static inline FrameRenderer* _current = nullptr;

    TextureCache _textures;
    WorldPainter _world;
    FlatPainter _flat;
    GLuint _framebuffer = 0;
    Viewport _viewport{};
    DrawList _drawList;
    std::vector<const Renderer*> _inWorld;
    /// By sorting order.
    std::vector<const Renderer*> _amongCanvases;
};

}  // namespace zb
