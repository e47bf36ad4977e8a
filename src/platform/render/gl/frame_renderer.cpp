/*
 * Composes a frame from the bottom up: it sorts the enabled renderers into those in the world and
 * those among canvases, casts the shadows, clears the picture, paints the world and then paints
 * the layers over it. A layer holds a draw list of overlays and a span of the renderers that come
 * above them. Those spans point into the sorted _amongCanvases, so that vector must stay as it is
 * from CollectLayers until the last layer is painted. World and canvas renderers share one world
 * painter, which is loaded anew before each painting.
 */
#include "platform/render/gl/frame_renderer.h"

#include <climits>

#include "platform/core/errors.h"

namespace zb {

FrameRenderer::FrameRenderer(const RenderQuality& quality)
    : _textures(quality.fineFiltering), _world(_textures, quality), _flat(_textures) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Colours must arrive multiplied by their alpha: white at half opacity is 0.5 in all four
    // channels, and lets half of what lies beneath through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _current = this;
}

FrameRenderer::~FrameRenderer() { _current = nullptr; }

int FrameRenderer::Draw(GLuint framebuffer, PixelSize size) {
    _framebuffer = framebuffer;
    _viewport = Viewport::Letterboxed(size);
    const Camera* camera = Camera::Main();
    CollectRenderers(camera);
    CollectLayers();
    _textures.BeginFrame(_viewport.PixelsPerUnit());

    // What lies under a page or a loading screen is not drawn at all.
    const auto covers = [this](const Layer& layer) { return _flat.Covers(layer.flat); };
    // Searches from the top down, so the uppermost covering layer wins and the covered ones below
    // it are skipped too.
    const auto cover = std::find_if(_layers.rbegin(), _layers.rend(), covers);
    const bool isCovered = cover != _layers.rend();
    const bool showsWorld = camera && !isCovered;

    int drawCalls = 0;
    if (camera) _world.BeginFrame(*camera);
    if (showsWorld) {
        _world.Load(_inWorld);
        drawCalls += _world.CastShadows();
    }
    // Follows the shadows because drawing a shadow map changes the framebuffer and the viewport,
    // which this sets for the picture.
    BeginPicture(showsWorld ? camera->background : Black);
    if (showsWorld) drawCalls += _world.Paint();
    // A reverse iterator's base lies one past its element: if layer 2 covers, base is at 3 and
    // prev starts the painting at 2.
    for (auto layer = isCovered ? std::prev(cover.base()) : _layers.begin(); layer != _layers.end(); ++layer)
        drawCalls += Paint(*layer);
    return drawCalls;
}

void FrameRenderer::WarmUp(std::span<const std::string> shaders) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    for (const std::string& shader : shaders) {
        if (ShaderProgram::SuitsDrawLists(shader))
            _flat.WarmUp(shader);
        else
            _world.WarmUp(shader);
    }
    // It holds megabytes, and comes back by itself if another shader is asked for.
    glReleaseShaderCompiler();
}

void FrameRenderer::CollectRenderers(const Camera* camera) {
    _inWorld.clear();
    _amongCanvases.clear();
    if (!camera) return;
    Renderer::ForEachEnabled([this](const Renderer& renderer) {
        (renderer.IsAmongCanvases() ? _amongCanvases : _inWorld).push_back(&renderer);
    });
    // Stable, so renderers of equal order keep the order in which they were visited.
    std::ranges::stable_sort(_amongCanvases, {}, &Renderer::SortingOrder);
}

void FrameRenderer::BeginPicture(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    // glClear obeys the scissor and the depth mask. Without these two lines the bars could keep
    // old pixels, and the depth its old values.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_SCISSOR_TEST);
    glScissor(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    if (background == Black) return;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameRenderer::ClearDepth() const {
    glScissor(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void FrameRenderer::CollectLayers() {
    for (Layer& layer : _layers) {
        layer.flat.Clear();
        layer.renderers = {};
    }
    std::size_t current = 0;
    auto next = _amongCanvases.begin();
    // Closes the current layer with the renderers below the given order. With renderers at 1 and 5
    // and overlays at 0 and 5, layer 0 gets overlay 0 and renderer 1, and layer 1 gets overlay 5
    // and then renderer 5, as the comparison is strict. If no renderer comes between, the next
    // overlay joins the same list.
    const auto addRenderersBelow = [&](int sortingOrder) {
        const auto first = next;
        while (next != _amongCanvases.end() && (*next)->SortingOrder() < sortingOrder) ++next;
        if (first == next) return;
        _layers[current].renderers = {first, next};
        if (++current == _layers.size()) _layers.emplace_back();
    };

    for (Overlay* overlay : Overlay::Sorted()) {
        addRenderersBelow(overlay->sortingOrder);
        // Looked up only after addRenderersBelow, which may move on to another layer or reallocate
        // the vector.
        DrawList& list = _layers[current].flat;
        // Overlays can share a list, so each starts without the brush and clip of the one before.
        list.SetBrush(nullptr);
        list.SetClip(std::nullopt);
        Guarded([&] { overlay->DrawOverlay(list); });
    }
    addRenderersBelow(INT_MAX);
}

int FrameRenderer::Paint(const Layer& layer) {
    const int drawCalls = _flat.Paint(layer.flat, _viewport);
    if (layer.renderers.empty()) return drawCalls;
    // Otherwise the depth of the world, or of a lower layer, could hide these renderers.
    ClearDepth();
    _world.Load(layer.renderers);
    return drawCalls + _world.Paint();
}

}  // namespace zb
