#pragma once

#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace zb {

/// One copy of a mesh, laid out as the vertex shaders read it.
struct Instance {
    Mat4 model;
    Surface surface;

    bool operator==(const Instance&) const = default;
};

/// Collects what the renderers show in a frame, and sorts it into as few draw calls as the order allows.
class DrawQueue {
public:
    enum class Pass {
        /// Drawn roughly from front to back, so that hidden pixels are not shaded.
        Solid,
        Ground,
        /// Fills in what the solid things have left.
        Backdrop,
        /// A solid thing on its way in or out. It blends, but still hides what is drawn behind it later.
        Fading,
        /// Drawn from back to front.
        Transparent,
        /// Too many and too brief to be worth ordering by distance.
        Particles,
    };

    struct Batch {
        const MeshPtr* mesh;
        const Material* material;
        Pass pass;
        bool castsShadows;
        std::size_t firstInstance;
        std::size_t instanceCount;
    };

    /// Empties the queue for a camera with this pose.
    void Begin(const Vec3& eye, const Quat& viewRotation);
    const Quat& ViewRotation() const { return _viewRotation; }

    /// The mesh pointer and the renderer's material must stay as they are until the frame is drawn.
    void Add(const Renderer& renderer, const MeshPtr& mesh, const Mat4& model, bool castsShadows);
    void AddParticle(const Renderer& renderer, const Mat4& model, const Color& color);

    /// Turns what was added into batches, in drawing order.
    void Sort();
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Instance> Instances() const { return _sorted; }

private:
    struct Entry {
        Pass pass;
        int queue;
        int sortingOrder;
        float turn;
        std::size_t batchKind;
        float depth;
        std::size_t instance;

        auto operator<=>(const Entry&) const = default;
    };

    void Add(const Renderer& renderer, const Batch& kind, const Instance& instance);
    std::size_t KindIndex(const Batch& kind);

    Vec3 _eye{0};
    Quat _viewRotation;
    std::vector<Batch> _kinds;
    std::vector<float> _nearestOfKind;
    std::vector<Entry> _entries;
    std::vector<Instance> _added;
    std::vector<Instance> _sorted;
    std::vector<Batch> _batches;
};

}  // namespace zb
