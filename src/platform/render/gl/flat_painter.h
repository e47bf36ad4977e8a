#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/viewport.h"

namespace zb {

/// Draws draw lists over whatever is there.
class FlatPainter {
public:
    explicit FlatPainter(TextureCache& textures);

    /// Returns the number of draw calls. Changes the scissor rectangle.
    int Paint(const DrawList& list, const Viewport& viewport);
    /// Whether nothing that was drawn before the list would show through it.
    bool Covers(const DrawList& list) const { return LastCover(list).has_value(); }
    /// Draws nothing with the shader in each state that it is likely to meet.
    void WarmUp(const std::string& shader);

private:
    std::optional<std::size_t> LastCover(const DrawList& list) const;
    void UseMaterial(const Material& material, const Viewport& viewport);

    TextureCache& _textures;
    ShaderLibrary _shaders{{"flat"}};
    const Material _plain{"flat"};
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

}  // namespace zb
