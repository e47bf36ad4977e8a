/*
 * Gathers instances for one camera and sorts them into batches that can each be drawn in one call.
 * Begin sets the view and empties the queue, the Add methods file each instance under a kind
 * (mesh, material, pass and shadow), and Sort orders the entries and cuts them where the kind
 * changes. Sort has to follow the last Add, as solid kinds are ordered by their nearest member.
 */
#include "platform/render/draw_queue.h"

namespace zb {

namespace {

/// Transparent things this close in distance count as level, so that a wall of glass is a few draw calls.
constexpr float DepthSlice = 1;
/// Below this a fading object no longer casts a shadow.
constexpr float LeastShadowOpacity = 0.4f;

}  // namespace

void DrawQueue::Begin(const Vec3& eye, const Quat& viewRotation) {
    _eye = eye;
    _viewRotation = viewRotation;
    _kinds.clear();
    _nearestOfKind.clear();
    _entries.clear();
    _added.clear();
}

void DrawQueue::Add(const Renderer& renderer, const MeshPtr& mesh, const Mat4& model, bool castsShadows) {
    const Material& material = *renderer.SharedMaterial();
    const Surface& surface = material.GetSurface();
    const float opacity = surface.opacity * surface.color.a;
    // The sum is not finite if one of the coordinates is not, and a NaN depth would break the
    // sorting.
    if (opacity <= 0 || !std::isfinite(model[3].x + model[3].y + model[3].z)) return;

    // Later tests override earlier ones, so a half-transparent material in the ground queue still
    // ends up in Ground.
    Pass pass = opacity < 1 ? Pass::Fading : Pass::Solid;
    if (material.RenderQueue() < render_queue::Opaque) pass = Pass::Backdrop;
    if (material.RenderQueue() == render_queue::Ground) pass = Pass::Ground;
    if (material.RenderQueue() >= render_queue::Transparent) pass = Pass::Transparent;
    Add(renderer, {&mesh, &material, pass, castsShadows && opacity >= LeastShadowOpacity}, {model, surface});
}

void DrawQueue::AddParticle(const Renderer& renderer, const Mat4& model, const Color& color) {
    const Material& material = *renderer.SharedMaterial();
    Instance instance{model, material.GetSurface()};
    // The colour goes into the instance, not the material, so particles of different colours can
    // share a batch.
    instance.surface.color = instance.surface.color * color;
    Add(renderer, {&Mesh::Quad(), &material, Pass::Particles, false}, instance);
}

void DrawQueue::Add(const Renderer& renderer, const Batch& kind, const Instance& instance) {
    // Distance along the view direction, not from the eye, so things side by side are level.
    const float depth = glm::dot(Vec3(instance.model[3]) - _eye, _viewRotation * axis::Forward);
    const std::size_t kindIndex = KindIndex(kind);
    _nearestOfKind[kindIndex] = std::min(_nearestOfKind[kindIndex], depth);

    // Entries compare member by member in this order. Where turn and depth stay 0, the kind
    // decides after the sorting order, then the order of adding.
    Entry entry{kind.pass,    kind.material->RenderQueue(), renderer.SortingOrder(), 0, kindIndex, 0,
                _added.size()};
    if (kind.pass == Pass::Solid) entry.depth = depth;
    // Negated so that the farthest comes first: depths 7.4 and 3.2 give -7 and -3. Within a slice,
    // equal kinds come together.
    if (kind.pass == Pass::Transparent) entry.turn = -std::round(depth / DepthSlice);
    _entries.push_back(entry);
    _added.push_back(instance);
}

std::size_t DrawQueue::KindIndex(const Batch& kind) {
    // Backwards, since neighbours in the scene tend to be alike.
    for (std::size_t i = _kinds.size(); i-- > 0;) {
        const Batch& known = _kinds[i];
        if (*known.mesh == *kind.mesh && known.pass == kind.pass && known.castsShadows == kind.castsShadows &&
            known.material->BatchesWith(*kind.material))
            return i;
    }
    _kinds.push_back(kind);
    // Starts at the maximum so that the first depth replaces it.
    _nearestOfKind.push_back(std::numeric_limits<float>::max());
    return _kinds.size() - 1;
}

void DrawQueue::Sort() {
    // Keeps a solid kind together at the place of its nearest member. With A at 2 and 9 and B at
    // 5, the order is A2, A9, B5.
    for (Entry& entry : _entries)
        if (entry.pass == Pass::Solid) entry.turn = _nearestOfKind[entry.batchKind];
    std::ranges::sort(_entries);
    _sorted.clear();
    _batches.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // A kind can get several batches, as when glass of another kind lies between two of its
        // slices.
        if (i == 0 || _entries[i].batchKind != _entries[i - 1].batchKind) {
            _batches.push_back(_kinds[_entries[i].batchKind]);
            _batches.back().firstInstance = i;
        }
        ++_batches.back().instanceCount;
        _sorted.push_back(_added[_entries[i].instance]);
    }
}

}  // namespace zb
