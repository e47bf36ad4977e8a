/*
 * Declares the service's fixed set of clouds, with one turning speed per cloud slot, a shared
 * pivot and the limits for distance, height and speed.
 */
#pragma once

#include <array>
#include <vector>

#include "foundation/registry/service_locator.h"
#include "platform/scene/object_template.h"

namespace zb {

/// A ring of clouds that drift slowly round the camera.
class CloudsController final : public ServiceBehaviour {
public:
    static constexpr int TotalCloudCount = 70;
    static constexpr float CloudsDistance = 89.5f;
    static constexpr float CloudMinY = 19;
    static constexpr float CloudMaxY = 24;
    // At 0.2 degrees per second a full turn takes 1800 seconds, and at 0.5 it takes 720.
    static constexpr float MinAnglePerSecond = 0.2f;
    static constexpr float MaxAnglePerSecond = 0.5f;

    std::vector<ObjectTemplate> cloudTemplates;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SpawnClouds();

    std::array<Handle<SceneObject>, TotalCloudCount> _cloudTransforms;
    /// Degrees per second.
    std::array<float, TotalCloudCount> _rotateSpeeds{};
    Vec3 _pivot{0};
};

}  // namespace zb
