#pragma once

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace zb {

/// A framebuffer of our own, with colour and depth.
class RenderTarget {
public:
    RenderTarget(PixelSize size, int samples);

    GLuint Framebuffer() const { return _framebuffer; }
    PixelSize Size() const { return _size; }
    /// Copies the picture to a framebuffer of the same size, averaging its samples.
    void ResolveInto(GLuint framebuffer) const;
    /// Waits for the picture and copies it out.
    Bitmap Read() const;

private:
    PixelSize _size;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
};

}  // namespace zb
