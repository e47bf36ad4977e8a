/*
 * Asks the pointer router what lies under the pointer, and finds the canvas that an element
 * belongs to.
 */
#include "foundation/utils/ui_utils.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_router.h"

namespace zb {

std::vector<Graphic*> UIUtils::GetEventSystemRayCastResults() {
    return PointerRouter::Raycast(Input::PointerPosition());
}

bool UIUtils::IsPointerOverUIElement() {
    // Looked up once, at the first call, and kept for the rest of the run.
    static const Layer ui = LayerNamed("UI");
    // Graphics on other layers don't count, even when they are hit.
    return std::ranges::any_of(GetEventSystemRayCastResults(),
                               [](const Graphic* hit) { return hit->Object().GetLayer() == ui; });
}

// Canvases don't nest, so the nearest one is the root.
Canvas* UIUtils::GetRootCanvas(const AnchoredRect& element) {
    return element.Object().FindInParents<Canvas>();
}

}  // namespace zb
