#pragma once

#include "platform/core/color.h"
#include "platform/render/instance_list.h"
#include "platform/scene/scene_object.h"

namespace zb {

/// Looks along its object's z. A scene without one shows only its canvases.
class Camera final : public Component, public InstanceList<Camera> {
public:
    float verticalFieldOfView = 60;
    float nearPlane = 1;
    float farPlane = 500;
    Color background = Black;

    /// The enabled camera, or null.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(const Vec3& worldPoint) const;
    /// (0, 0) at the bottom left, (1, 1) at the top right.
    Vec2 ScreenToViewportPoint(Vec2 screenPoint) const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;

private:
    /// Half the size of the picture at a distance of one unit.
    Vec2 HalfExtent() const;
};

}  // namespace zb
