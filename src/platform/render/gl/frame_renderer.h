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
    bool PrepareUnseen() { return _textures.PrepareUnseen(); }
    /// Has the driver compile the shaders for the framebuffer that was last drawn to.
    void WarmUp(std::span<const std::string> shaders);

private:
    /// Overlays, and the renderers that come between them and the next.
    struct Layer {
        DrawList flat;
        std::span<const Renderer* const> renderers;
    };

    void CollectRenderers(const Camera* camera);
    void CollectLayers();
    void BeginPicture(const Color& background) const;
    void ClearDepth() const;
    int Paint(const Layer& layer);

    static inline FrameRenderer* _current = nullptr;

    TextureCache _textures;
    WorldPainter _world;
    FlatPainter _flat;
    GLuint _framebuffer = 0;
    Viewport _viewport{};
    /// From the bottom up. Those that a frame doesn't need are left empty, to be filled without allocating.
    std::vector<Layer> _layers{1};
    std::vector<const Renderer*> _inWorld;
    /// By sorting order.
    std::vector<const Renderer*> _amongCanvases;
};

}  // namespace zb
