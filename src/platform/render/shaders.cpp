#include "platform/render/shaders.h"

#include "platform/render/gl/frame_renderer.h"

namespace zb {

void ShaderCollection::WarmUp() const {
    if (FrameRenderer* renderer = FrameRenderer::Current())
        for (const std::string& shader : shaders) renderer->WarmUp(shader);
}

}  // namespace zb
