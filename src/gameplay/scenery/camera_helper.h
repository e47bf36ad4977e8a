#pragma once

#include "foundation/registry/service_locator.h"
#include "platform/render/camera.h"

namespace zb {

class CameraHelper final : public ServiceBehaviour {
public:
    Handle<Camera> mainCamera;

    /// `point`, moved `distance` units straight towards the camera.
    Vec3 GetPointFromPointToCamera(const Vec3& point, float distance) const {
        return point + Normalized(mainCamera->Object().Position() - point) * distance;
    }

    /// In degrees, from the middle of the picture to its side.
    float GetHorizontalFOV() const { return 7.785f; }
};

}  // namespace zb
