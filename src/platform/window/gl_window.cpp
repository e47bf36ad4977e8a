#include "platform/window/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/core/errors.h"

namespace zb {

namespace {

bool driversWereLoaded = false;

/// With no display to be had, SDL falls back to one of these and reports success.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// Asked by the leak checker at exit. The graphics driver and D-Bus leak a little, and the driver has been
/// unloaded by then, so no suppression can name it. Every run that draws nothing is still checked.
extern "C" int __lsan_is_turned_off() { return driversWereLoaded; }
#endif

#ifdef __SANITIZE_THREAD__
/// Read by the race detector at start. The software graphics driver's threads hand work to each other in
/// ways that it cannot see, so a race with the driver on either side is left out. Races between our own
/// threads are still reported. Weak, so that a test program can list more.
extern "C" __attribute__((weak)) const char* __tsan_default_suppressions() { return "race:_dri.so\n"; }
#endif

VideoSystem::VideoSystem(Kind kind) {
    driversWereLoaded = true;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
        // Trying Wayland all the same would only add its complaints to ours.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (kind == Kind::Display && (!started || ShowsNothing(SDL_GetCurrentVideoDriver()))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError("There is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY.");
    }
    if (!started) throw FatalError(fmt::format("Can't draw off screen: {}.", SDL_GetError()));
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const VideoSystem&, const std::string& title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A multisampled picture can only be copied to a framebuffer of its own format.
    for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(part, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw FatalError(fmt::format("OpenGL ES 3 is not available: {}.", SDL_GetError()));
}

PixelSize GlWindow::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(Native(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

std::string GlWindow::RendererName() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

bool GlWindow::IsSoftwareRendered() const {
    const std::string name = RendererName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return name.find(word) != std::string::npos; });
}

}  // namespace zb
