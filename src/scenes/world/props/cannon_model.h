#pragma once

namespace zb {

class Camera;
class Cannon;

/// Puts the cannon into the scene, with the template of its balls.
Cannon& BuildCannon(Camera& camera);

}  // namespace zb
