#pragma once

#include <memory>

#include "platform/render/gl/render_quality.h"
#include "platform/render/texture.h"

namespace zb {

/// Draws the scene with the real renderer, but with no window or display. One at a time, and not beside a
/// DesktopWindow. Throws FatalError without OpenGL ES 3.
class OffscreenDisplay {
public:
    OffscreenDisplay(PixelSize size, const RenderQuality& quality);
    ~OffscreenDisplay();

    /// Returns, once the picture is finished, the number of draw calls that it took.
    int Draw();
    /// Does at once what a window does between its frames: rasterises the pictures that are not shown yet.
    void PrepareAllUnseen();
    /// The picture that was last drawn.
    Bitmap Read() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace zb
