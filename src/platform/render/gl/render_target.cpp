/*
 * Renders off screen into colour and depth renderbuffers, and hands the picture on by a blit or as
 * a bitmap. Read blits into a second target without multisampling first, because glReadPixels
 * can't read a multisampled framebuffer. Each of these steps leaves other framebuffers bound than
 * before, so callers bind their own again.
 */
#include "platform/render/gl/render_target.h"

#include "platform/core/errors.h"

namespace zb {

RenderTarget::RenderTarget(PixelSize size, int samples) : _size(size) {
    // Both attachments get the same sample count, which a complete framebuffer requires. A count
    // of 0 gives ordinary storage.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(
            fmt::format("The graphics driver can't draw {} x {} pixels.", size.width, size.height));
}

void RenderTarget::ResolveInto(GLuint framebuffer) const {
    const auto [width, height] = _size;
    // A blit is cut off by the scissor, which would leave part of the picture behind.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    const auto [width, height] = _size;
    const RenderTarget resolved(_size, 0);
    ResolveInto(resolved.Framebuffer());
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Framebuffer());

    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(height))};
    // OpenGL counts rows from the bottom and the bitmap from the top: with a height of 3, row 0 is
    // read from y = 2.
    for (int row = 0; row < height; ++row)
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &bitmap.pixels[static_cast<std::size_t>(row) * rowBytes]);
    return bitmap;
}

}  // namespace zb
