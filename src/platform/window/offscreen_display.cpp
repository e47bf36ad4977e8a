/*
 * Renders into a target of the requested size, using a hidden window only for its OpenGL context.
 * Read returns what the latest Draw left in that target, so Draw has to come first.
 */
#include "platform/window/offscreen_display.h"

#include <thread>

#include "platform/core/log.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/render_target.h"
#include "platform/window/gl_window.h"

namespace zb {

// The video system and window are declared first because the target and renderer need a current
// context.
struct OffscreenDisplay::State {
    State(PixelSize size, const RenderQuality& quality) : target(size, quality.samples), renderer(quality) {}

    VideoSystem video{VideoSystem::Kind::Offscreen};
    GlWindow window{video, "", {1, 1}, SDL_WINDOW_HIDDEN};
    RenderTarget target;
    FrameRenderer renderer;
};

OffscreenDisplay::OffscreenDisplay(PixelSize size, const RenderQuality& quality)
    : _state(std::make_unique<State>(size, quality)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw() {
    const int drawCalls = _state->renderer.Draw(_state->target.Framebuffer(), _state->target.Size());
    glFinish();
    // An OpenGL error is logged and not thrown, so the caller still gets its count.
    if (const GLenum error = glGetError()) Log::Error("Drawing raised the OpenGL error {:#x}.", error);
    return drawCalls;
}

void OffscreenDisplay::PrepareAllUnseen() {
    while (_state->renderer.PrepareUnseen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Bitmap OffscreenDisplay::Read() const { return _state->target.Read(); }

}  // namespace zb
