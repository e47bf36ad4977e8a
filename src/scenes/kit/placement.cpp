/*
 * Turns a Place into an anchored rectangle under the parent's content.
 */
#include "scenes/kit/placement.h"

namespace zb::kit {
namespace {

Place Beside(Node sibling, Vec2 direction, float gap) {
    const Rect own = sibling.GetRect().LocalRect();
    const Vec2 parentCenter = sibling.object.Parent()->Get<AnchoredRect>().LocalRect().Center();
    // Measures from the parent's centre, wherever the pivots are. The result is a snapshot: the
    // new piece won't follow if the sibling later moves or grows.
    const Vec2 center = Vec2(sibling.object.LocalPosition()) + own.Center() - parentCenter;
    return {.offset = center + direction * (own.Size() / 2.0f + gap), .push = direction};
}

}  // namespace

Place Below(Node sibling, float gap) { return Beside(sibling, {0, -1}, gap); }
Place Above(Node sibling, float gap) { return Beside(sibling, {0, 1}, gap); }
Place LeftOf(Node sibling, float gap) { return Beside(sibling, {-1, 0}, gap); }
Place RightOf(Node sibling, float gap) { return Beside(sibling, {1, 0}, gap); }

AnchoredRect& Group(Node parent, std::string name, Vec2 size, Place place) {
    auto& rect = AnchoredRect::Create(parent.content, std::move(name), size);
    rect.SetAnchor(place.anchor);
    // Right of a sibling 200 wide centred at 50, a gap of 10 gives offset 160; a piece 80 wide
    // then has its centre at 200.
    rect.SetAnchoredPosition(place.offset + place.push * size / 2.0f);
    return rect;
}

AnchoredRect& Cover(Node parent, std::string name) {
    return AnchoredRect::CreateStretched(parent.content, std::move(name));
}

SceneObject& Hidden(Node piece) {
    piece.object.SetActive(false);
    return piece.object;
}

}  // namespace zb::kit
