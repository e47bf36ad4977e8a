/*
 * Places a line of children by measuring them first and then walking a cursor from the line's
 * start to its end. RebuildNow goes depth first, because a parent can only measure children whose
 * own layouts have already resized them.
 */
#include "platform/ui/stack_layout.h"

namespace zb {

void StackLayout::RebuildNow(SceneObject& root) {
    for (const auto& child : root.Children())
        if (child->IsActive()) RebuildNow(*child);
    if (auto* layout = root.Find<StackLayout>(); layout && layout->Enabled()) layout->Arrange();
}

void StackLayout::Arrange() {
    const bool down = _direction == Direction::Down;
    const int along = down ? 1 : 0;
    const float sign = down ? -1.0f : 1.0f;

    std::vector<AnchoredRect*> items;
    float length = 0;
    for (const auto& child : Object().Children()) {
        auto* item = child->IsActive() ? child->Find<AnchoredRect>() : nullptr;
        if (!item) continue;
        length += item->Size()[along] + (items.empty() ? 0 : _spacing);
        items.push_back(item);
    }

    auto& rect = Object().Get<AnchoredRect>();
    const Vec2 lowPadding(padding.left, padding.bottom);
    const Vec2 highPadding(padding.right, padding.top);
    // The extra size is corrected by the difference between the wanted and the present length. A
    // line of 300 with padding of 20 in a rectangle of 250 adds 70, and a second run adds nothing.
    if (fitsContent) {
        Vec2 size = rect.ExtraSize();
        size[along] += length + (lowPadding + highPadding)[along] - rect.Size()[along];
        rect.SetExtraSize(size);
    }

    Vec2 cursor = rect.LocalRect().Center() + (lowPadding - highPadding) / 2.0f;
    cursor[along] -= sign * length / 2;
    for (AnchoredRect* item : items) {
        const Rect own = item->LocalRect();
        const float half = own.Size()[along] / 2;
        cursor[along] += sign * half;
        // Subtracting the item's own centre allows for a pivot that is not in its middle.
        item->Object().SetLocalPosition(Vec3(cursor - own.Center(), 0));
        cursor[along] += sign * (half + _spacing);
    }
}

}  // namespace zb
