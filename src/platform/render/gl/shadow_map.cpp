#include "platform/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace zb {

namespace {

/// How far a shadow's edge is blurred to each side, in world units.
constexpr float Softness = 0.022f;

Mat4 WorldToClip(const Lighting& lighting) {
    const Mat4 view = glm::lookAtLH(Vec3(0), lighting.direction, axis::Forward);
    const auto [min, max] = lighting.shadowBounds.Transformed(view);
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * view;
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

int ShadowMap::Update(const DrawQueue& queue, const Lighting& lighting, MeshCache& meshes) {
    const Mat4 worldToClip = WorldToClip(lighting);
    const bool sunMoved = std::exchange(_worldToClip, worldToClip) != worldToClip;
    if (!NoteCasters(queue) && !sunMoved) return 0;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so that whatever lies beyond the map is in the sun.
    glViewport(0, 0, _size, _size);
    glScissor(1, 1, _size - 2, _size - 2);
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glEnable(capability);
    glDisable(GL_BLEND);
    glPolygonOffset(2, 8);
    _shader.Use();
    _shader.Set("uViewProjection", _worldToClip);

    int drawCalls = 0;
    for (const DrawQueue::Batch& batch : queue.Batches()) {
        if (!batch.castsShadows) continue;
        meshes.Draw(batch);
        ++drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return drawCalls;
}

void ShadowMap::Apply(const ShaderProgram& shader) const {
    const Mat4 worldToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * _worldToClip;
    const auto perUnit = [&](int row) {
        return glm::length(Vec3(worldToMap[0][row], worldToMap[1][row], worldToMap[2][row]));
    };
    shader.Set("uWorldToShadow", worldToMap);
    shader.Set("uShadowBlur", Vec2(perUnit(0), perUnit(1)) * Softness);
}

bool ShadowMap::NoteCasters(const DrawQueue& queue) {
    std::swap(_casters, _previousCasters);
    _casters.clear();
    for (const DrawQueue::Batch& batch : queue.Batches())
        if (batch.castsShadows)
            for (const Instance& instance : queue.Instances().subspan(batch.firstInstance, batch.instanceCount))
                _casters.emplace_back(batch.mesh->get(), instance.model);
    return _casters != _previousCasters;
}

}  // namespace zb
