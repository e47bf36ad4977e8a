#pragma once

#include "platform/core/color.h"
#include "platform/render/instance_list.h"
#include "platform/scene/scene_object.h"

namespace zb {

struct Lighting {
    /// The way the sun's light travels.
    Vec3 direction{0.45f, -0.72f, 0.53f};
    Color sun{0.56f, 0.5f, 0.38f};
    /// What reaches a face from above and from below, in shadow too.
    Color skyFill{0.69f, 0.73f, 0.85f};
    Color groundFill{0.59f, 0.57f, 0.52f};
    /// Shadows are cast and received within this box; the smaller it is, the sharper they are.
    Bounds shadowBounds{Vec3(-12), Vec3(12)};
};

/// Lights the scene while it is enabled. A scene without one gets the default Lighting.
class Sunlight final : public Component, public InstanceList<Sunlight> {
public:
    Lighting lighting;

    static Lighting Current() {
        Lighting current;
        ForEachEnabled([&](const Sunlight& light) { current = light.lighting; });
        return current;
    }
};

}  // namespace zb
