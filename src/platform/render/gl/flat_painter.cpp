/*
 * Draws a DrawList with OpenGL, one call per batch, in painting order. Paint skips what a later
 * opaque batch hides, uploads the whole list, and then sets material, texture and scissor for each
 * remaining batch. Covers uses the same search, so it agrees with what Paint skips.
 */
#include "platform/render/gl/flat_painter.h"

#include <span>

#include "platform/core/frame_time.h"
#include "platform/render/gl/texture_cache.h"

namespace zb {

namespace {

/// The inputs of flat.vert.
enum Input : GLuint { Position, Uv, VertexColor, Extra };

void SetClip(const Rect& clip, const Viewport& viewport) {
    const auto pixel = [&](Vec2 point) {
        return glm::ivec2(glm::round(viewport.ToPixels(glm::clamp(point, Vec2(0), Screen::Size))));
    };
    // Rounds the two corners instead of the size, so clips that share an edge meet without a gap:
    // 10.4 to 20.6 gives a start of 10 and a size of 11. The size is kept from going negative,
    // which glScissor rejects.
    const glm::ivec2 min = pixel(clip.min), size = glm::max(pixel(clip.max) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

FlatPainter::FlatPainter(TextureCache& textures) : _textures(textures) {
    // The vertex array remembers the attributes and their buffer, so Paint just binds it.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute<Vertex2D>(Position, 2, offsetof(Vertex2D, position));
    SetAttribute<Vertex2D>(Uv, 2, offsetof(Vertex2D, uv));
    SetAttribute<Vertex2D>(VertexColor, 4, offsetof(Vertex2D, color));
    SetAttribute<Vertex2D>(Extra, 4, offsetof(Vertex2D, extra));
}

int FlatPainter::Paint(const DrawList& list, const Viewport& viewport) {
    const auto batches = std::span(list.Batches()).subspan(LastCover(list).value_or(0));
    if (batches.empty()) return 0;
    glEnable(GL_BLEND);
    // Painting order alone decides what is in front, and mirrored triangles must show too.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Comes before the index buffer is filled, because the element buffer binding belongs to the
    // bound vertex array.
    glBindVertexArray(_layout);
    // The skipped batches are uploaded as well, since `firstIndex` counts from the start of the
    // list.
    FillBuffer(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);

    const Material* inUse = nullptr;
    for (const DrawList::Batch& batch : batches) {
        const Material& material = batch.material ? *batch.material : _plain;
        // Neighbouring batches with one material set its shader and uniforms once.
        if (std::exchange(inUse, &material) != &material) UseMaterial(material, viewport);
        _textures.Bind(MainTextureUnit, batch.texture ? batch.texture : material.MainTexture(),
                       batch.magnification);
        SetClip(batch.clip.value_or(Rect{Vec2(0), Screen::Size}), viewport);
        // OpenGL wants the offset in bytes: first index 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(batches.size());
}

std::optional<std::size_t> FlatPainter::LastCover(const DrawList& list) const {
    // Searches from the end, since the last cover hides the most.
    for (std::size_t i = list.Batches().size(); i-- > 0;)
        if (const DrawList::Batch& batch = list.Batches()[i];
            batch.fillsScreen && _textures.IsOpaque(batch.texture))
            return i;
    return std::nullopt;
}

// Drivers may put off part of a shader's work until it is first drawn with. The three textures
// differ, so each gets a batch and a draw call of its own, and the corners of the empty quads
// coincide, so no pixel changes.
void FlatPainter::WarmUp(const std::string& shader) {
    DrawList list;
    const TexturePtr withoutMipmaps = Texture::Painted(
        Vec2(1), [] { return BlankTexture(TextureWrap::Clamp)->Rasterise({}); }, TextureWrap::Clamp, false);
    for (const TexturePtr& texture : {TexturePtr(), BlankTexture(TextureWrap::Clamp), withoutMipmaps}) {
        list.SetBrush(texture, Material::Make(shader));
        list.AddQuad({});
    }
    Paint(list, {0, 0, 1, 1});
}

void FlatPainter::UseMaterial(const Material& material, const Viewport& viewport) {
    ShaderProgram& shader = _shaders.Get(material.Shader());
    const Surface& surface = material.GetSurface();
    const auto [r, g, b, a] = surface.color;
    // Uniforms go to the program in use, so this comes before they are set.
    shader.Use();
    shader.Set("uScreenSize", Screen::Size);
    shader.Set("uPixelsPerUnit", viewport.PixelsPerUnit());
    shader.Set("uTime", static_cast<float>(Time::Now()));
    shader.Set("uTint", Vec4(r, g, b, a * surface.opacity));
    shader.SetProperties(material, _textures);
}

}  // namespace zb
