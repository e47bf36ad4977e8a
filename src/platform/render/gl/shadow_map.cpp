/*
 * Keeps a depth picture of the shadow casters as seen along the sunlight, and draws it again only
 * when the casters or the projection change. Update notes both, then moves the casters' simplified
 * silhouettes into one buffer and draws that. Apply gives a shader the matrix that Update stored
 * last, so Update comes first. The caster list points at silhouettes inside _silhouettes, which is
 * sound because an unordered_map doesn't move its elements when it grows.
 */
#include "platform/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace zb {

namespace {

/// How far a shadow's edge is blurred to each side, in world units.
constexpr float Softness = 0.03f;

// The eye can stay at the origin, since the box is fitted around the bounds after they are turned
// into the light's view. The light must not run parallel to axis::Forward, which serves as the up
// direction.
Mat4 WorldToClip(const Lighting& lighting) {
    const Mat4 view = glm::lookAtLH(Vec3(0), lighting.direction, axis::Forward);
    const auto [min, max] = lighting.shadowBounds.Transformed(view);
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * view;
}

}  // namespace

ShadowMap::ShadowMap(const RenderQuality& quality) : _quality(quality) {
    const int size = quality.shadowMapSize;
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the outcome of a depth comparison instead of the depth, and linear
    // filtering can blend the outcomes of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

int ShadowMap::Update(const DrawQueue& queue, const Lighting& lighting) {
    const Mat4 worldToClip = WorldToClip(lighting);
    const bool sunMoved = std::exchange(_worldToClip, worldToClip) != worldToClip;
    // NoteCasters stands first so that it runs even when the sun has moved: DrawCasters reads the
    // list that it fills.
    if (!NoteCasters(queue) && !sunMoved) return 0;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Off for the clear, which has to reach the rim as well.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so that whatever lies beyond the map is in the sun.
    const int size = _quality.shadowMapSize;
    glViewport(0, 0, size, size);
    glScissor(1, 1, size - 2, size - 2);
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glEnable(capability);
    glDisable(GL_BLEND);
    // Pushes the casters a little away from the sun, or lit surfaces would speckle themselves with
    // shadow.
    glPolygonOffset(2, 8);
    _shader.Use();
    _shader.Set("uViewProjection", _worldToClip);
    DrawCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
    return 1;
}

void ShadowMap::Apply(const ShaderProgram& shader) const {
    // Moves clip space, from -1 to 1, into the map's range from 0 to 1.
    const Mat4 worldToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * _worldToClip;
    // The map's share that one world unit covers along an axis. If the map spans 20 units, this is
    // 0.05, and a blur of 0.03 units becomes 0.0015 of the map.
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
            for (const Instance& instance :
                 queue.Instances().subspan(batch.firstInstance, batch.instanceCount))
                _casters.emplace_back(&SilhouetteOf(*batch.mesh), instance.model);
    // Pointers to erased silhouettes may remain in _previousCasters, which is compared but not
    // followed.
    std::erase_if(_silhouettes, [](const auto& entry) { return entry.second.source.expired(); });
    // Compares addresses and exact matrices in order, so the same casters in another order also
    // count as a change.
    return _casters != _previousCasters;
}

const Silhouette& ShadowMap::SilhouetteOf(const MeshPtr& mesh) {
    Simplified& simplified = _silhouettes[mesh.get()];
    if (simplified.source.expired()) simplified = {mesh, Silhouette::Of(*mesh, _quality.shadowDetail)};
    return simplified.silhouette;
}

// There are few enough points to move them here, and so to draw every kind of mesh in one call.
void ShadowMap::DrawCasters() {
    _allCasters.points.clear();
    _allCasters.indices.clear();
    for (const auto& [silhouette, model] : _casters) _allCasters.Append(*silhouette, model);
    glBindVertexArray(_layout);
    FillBuffer(GL_ARRAY_BUFFER, _points, _allCasters.points, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, _allCasters.indices, GL_STREAM_DRAW);
    SetAttribute<Vec3>(0, 3, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_allCasters.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace zb
