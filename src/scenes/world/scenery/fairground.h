#pragma once

namespace zb {

class Camera;

/// Builds all that is seen around a level and takes no part in it: the camera with its CameraHelper, the sun,
/// the sky with its BackgroundSetter and CloudsController, the fair and the lawn.
Camera& BuildFairground();

}  // namespace zb
