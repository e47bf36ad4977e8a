#pragma once

#include <vector>

namespace zb {

class Canvas;
class Graphic;
class AnchoredRect;

struct UIUtils {
    /// Everything of the interface that is under the pointer, topmost first.
    static std::vector<Graphic*> GetEventSystemRayCastResults();
    static bool IsPointerOverUIElement();
    /// Null for an element that is on no canvas.
    static Canvas* GetRootCanvas(const AnchoredRect& element);
};

}  // namespace zb
