#pragma once

#include <unordered_map>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/gl_object.h"

namespace zb {

/// The graphics card's copies of the meshes, and of the instances that are about to be drawn.
class MeshCache {
public:
    /// Lets go of the copies of meshes that are gone.
    void BeginFrame();
    void SetInstances(std::span<const Instance> instances);
    /// One draw call, with whatever shader is in use. The batch's instances are among those last set.
    void Draw(const DrawQueue::Batch& batch);

private:
    struct Copy {
        std::weak_ptr<const Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    void Bind(const MeshPtr& mesh);

    std::unordered_map<const Mesh*, Copy> _copies;
    GlBuffer _instances;
};

}  // namespace zb
