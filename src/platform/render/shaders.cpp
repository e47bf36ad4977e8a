/*
 * Passes the shader names on to the current frame renderer, if any.
 */
#include "platform/render/shaders.h"

#include "platform/render/gl/frame_renderer.h"

namespace zb {

void ShaderCollection::WarmUp() const {
    if (FrameRenderer* renderer = FrameRenderer::Current()) renderer->WarmUp(shaders);
}

}  // namespace zb
