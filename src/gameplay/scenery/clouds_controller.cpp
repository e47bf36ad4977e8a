/*
 * Spawns a ring of clouds from random templates on the first frame, then turns each about a shared
 * vertical axis at its own speed. A cloud and its speed share a slot index.
 */
#include "gameplay/scenery/clouds_controller.h"

#include "platform/core/frame_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace zb {

void CloudsController::OnFirstFrame() {
    // Must be set before spawning, which turns the clouds towards it.
    _pivot = {0, 0, -39.5f};
    SpawnClouds();
}

void CloudsController::OnFrame() {
    for (std::size_t slot = 0; slot < TotalCloudCount; ++slot)
        if (SceneObject* cloud = _cloudTransforms[slot].Get())
            cloud->RotateAround(_pivot, axis::Up, _rotateSpeeds[slot] * Time::DeltaTime());
}

void CloudsController::SpawnClouds() {
    if (cloudTemplates.empty()) {
        Log::Warning("[CloudsController] The cloud template list is empty; no clouds were spawned.");
        return;
    }
    for (std::size_t slot = 0; slot < TotalCloudCount; ++slot) {
        const ObjectTemplate& cloudTemplate = Random().Pick(cloudTemplates);
        // An empty template uses up its slot, so fewer clouds may appear.
        if (!cloudTemplate) continue;

        SceneObject& cloud = cloudTemplate.Instantiate(&Object());
        const float angle = Random().Range(0.0f, 360.0f) * DegreesToRadians;
        const float height = Random().Range(CloudMinY, CloudMaxY);
        // Angle 0 lies along z and 90 degrees along x, both at CloudsDistance from the parent's
        // vertical axis.
        cloud.SetLocalPosition({CloudsDistance * std::sin(angle), height, CloudsDistance * std::cos(angle)});
        cloud.LookAt({_pivot.x, height, _pivot.z});
        _cloudTransforms[slot] = cloud;
        _rotateSpeeds[slot] = Random().Range(MinAnglePerSecond, MaxAnglePerSecond);
    }
}

}  // namespace zb
