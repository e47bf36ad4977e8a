/*
 * Collects flat triangles into shared vertex and index lists, cut into batches wherever the brush
 * or clip changes. SetBrush and SetClip merely note the state for what follows; AddIndices opens a
 * batch when that state differs from the last batch's. Along the way, each batch learns how much
 * its texture is magnified and whether a quad of it hides the whole screen.
 */
#include "platform/render/draw_list.h"

#include "platform/input/screen.h"

namespace zb {

namespace {

// Containing two opposite corners means containing the screen. They are set in by 0.1 units to
// forgive rounding errors.
bool SpansScreen(const Rect& rect) {
    constexpr float Rounding = 0.1f;
    return rect.Contains(Vec2(Rounding)) && rect.Contains(Screen::Size - Rounding);
}

bool FillsScreen(const Quad2D& quad) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad;
    // Takes the inner one of the two corners on each side, so left corners at x 0 and 5 count as
    // 5.
    const Rect inner{{std::max(bottomLeft.position.x, topLeft.position.x),
                      std::max(bottomLeft.position.y, bottomRight.position.y)},
                     {std::min(bottomRight.position.x, topRight.position.x),
                      std::min(topLeft.position.y, topRight.position.y)}};
    const auto isSolid = [](const Vertex2D& corner) { return corner.color.a >= 1 && corner.extra.x == 0; };
    return SpansScreen(inner) && std::ranges::all_of(quad, isSolid);
}

}  // namespace

void DrawList::SetBrush(const TexturePtr& texture, const MaterialPtr& material) {
    _next.texture = texture;
    _next.material = material;
    _brushMagnification.reset();
}

void DrawList::SetClip(const std::optional<Rect>& clip) { _next.clip = clip; }

void DrawList::AddQuad(const Quad2D& quad) {
    // Has to run before the vertices are added, since it numbers them from the present end: with 4
    // vertices there, the indices are 4, 5, 6, 4, 6, 7. It also makes sure that the last batch is
    // the one this quad belongs to.
    AddIndices({0, 1, 2, 0, 2, 3});
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    if (_next.texture && _next.texture->IsScalable()) NoteMagnification(quad);
    // A material's shader may leave pixels see-through, so only quads without one count as cover.
    if (!_next.material && FillsScreen(quad) && (!_next.clip || SpansScreen(*_next.clip)))
        _batches.back().fillsScreen = true;
}

void DrawList::AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    AddIndices({0, 1, 2});
    _vertices.insert(_vertices.end(), {a, b, c});
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _next = {};
    _brushMagnification.reset();
}

void DrawList::AddIndices(std::initializer_list<std::uint32_t> corners) {
    if (_batches.empty() || _batches.back().texture != _next.texture ||
        _batches.back().material != _next.material || _batches.back().clip != _next.clip) {
        // `_next` carries no counts, magnification or cover of its own, so the copy starts clean.
        _batches.push_back(_next);
        _batches.back().firstIndex = _indices.size();
        _brushMagnification.reset();
    }
    for (const std::uint32_t corner : corners)
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + corner);
    _batches.back().indexCount += corners.size();
}

// The stretched parts of a sliced picture need no more pixels than its corners, hence the least of a brush.
void DrawList::NoteMagnification(const Quad2D& quad) {
    // Screen length per unit of texture along one edge: 200 units showing 100 give 2. The lower
    // bound avoids dividing by zero; such an edge gets a huge value, and the other one decides.
    const auto along = [&](const Vertex2D& corner) {
        const float units = glm::length((corner.uv - quad[0].uv) * _next.texture->Size());
        return glm::distance(corner.position, quad[0].position) / std::max(units, 0.001f);
    };
    const float magnification = std::min(along(quad[1]), along(quad[3]));
    Batch& batch = _batches.back();
    // The batch's value can fall again while one brush is in use. With 2 from earlier brushes,
    // quads at 3 and then 1.5 give 3, then max(2, 1.5) = 2.
    if (!_brushMagnification) _earlierMagnification = batch.magnification;
    _brushMagnification = std::min(_brushMagnification.value_or(magnification), magnification);
    batch.magnification = std::max(_earlierMagnification, *_brushMagnification);
}

std::vector<Overlay*> Overlay::Sorted() {
    std::vector<Overlay*> overlays;
    ForEachEnabled([&](Overlay& overlay) { overlays.push_back(&overlay); });
    std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
    return overlays;
}

}  // namespace zb
