#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace zb {

/// Owns one OpenGL name. It must not outlive its context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds `buffer` and replaces its contents.
template <class Range>
void FillBuffer(GLenum target, const GlBuffer& buffer, const Range& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds a shader input from the bound array buffer, which holds Ts; `divisor` is 1 for one T an instance.
template <class T>
void SetAttribute(GLuint location, int floats, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(T), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

inline void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

}  // namespace zb
