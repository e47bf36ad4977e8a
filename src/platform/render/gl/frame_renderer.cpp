#include "platform/render/gl/frame_renderer.h"

#include <climits>

#include "platform/core/errors.h"

namespace zb {

FrameRenderer::FrameRenderer(const RenderQuality& quality)
    : _textures(quality.fineFiltering), _world(_textures, quality), _flat(_textures) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _current = this;
}

FrameRenderer::~FrameRenderer() { _current = nullptr; }

int FrameRenderer::Draw(GLuint framebuffer, PixelSize size) {
    _framebuffer = framebuffer;
    _viewport = Viewport::Letterboxed(size);
    _textures.BeginFrame(_viewport.PixelsPerUnit());
    const Camera* camera = Camera::Main();
    CollectRenderers(camera);

    int drawCalls = 0;
    if (camera) {
        _world.BeginFrame(*camera);
        _world.Load(_inWorld);
        drawCalls += _world.CastShadows();
    }
    BeginPicture(camera ? camera->background : Black);
    if (camera) drawCalls += _world.Paint();
    return drawCalls + DrawOverlays();
}

void FrameRenderer::WarmUp(const std::string& shader) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (ShaderProgram::SuitsDrawLists(shader))
        _flat.WarmUp(shader);
    else
        _world.WarmUp(shader);
}

void FrameRenderer::CollectRenderers(const Camera* camera) {
    _inWorld.clear();
    _amongCanvases.clear();
    if (!camera) return;
    Renderer::ForEachEnabled([this](const Renderer& renderer) {
        (renderer.IsAmongCanvases() ? _amongCanvases : _inWorld).push_back(&renderer);
    });
    std::ranges::stable_sort(_amongCanvases, {}, &Renderer::SortingOrder);
}

void FrameRenderer::BeginPicture(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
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

int FrameRenderer::DrawOverlays() {
    int drawCalls = 0;
    auto next = _amongCanvases.begin();
    const auto drawRenderersBelow = [&](int sortingOrder) {
        const auto first = next;
        while (next != _amongCanvases.end() && (*next)->SortingOrder() < sortingOrder) ++next;
        if (first == next) return;
        drawCalls += FlushDrawList();
        ClearDepth();
        _world.Load({first, next});
        drawCalls += _world.Paint();
    };

    for (Overlay* overlay : Overlay::Sorted()) {
        drawRenderersBelow(overlay->sortingOrder);
        _drawList.SetBrush(nullptr);
        _drawList.SetClip(std::nullopt);
        Guarded([&] { overlay->DrawOverlay(_drawList); });
    }
    drawRenderersBelow(INT_MAX);
    return drawCalls + FlushDrawList();
}

int FrameRenderer::FlushDrawList() {
    const int drawCalls = _flat.Paint(_drawList, _viewport);
    _drawList.Clear();
    return drawCalls;
}

}  // namespace zb
