#pragma once

#include <SDL_video.h>

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace zb {

/// The video system, from construction to destruction. Throws FatalError if it can't be started.
class VideoSystem {
public:
    enum class Kind { Display, Offscreen };

    explicit VideoSystem(Kind kind);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// A window whose OpenGL ES 3 context is current. Throws FatalError if there can be none.
class GlWindow {
public:
    GlWindow(const VideoSystem& video, const std::string& title, PixelSize size, Uint32 flags);

    SDL_Window* Native() const { return _window.get(); }
    PixelSize DrawableSize() const;
    /// The driver's name for what draws.
    std::string RendererName() const;
    bool IsSoftwareRendered() const;

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace zb
