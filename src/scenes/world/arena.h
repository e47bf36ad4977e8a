#pragma once

namespace zb {

class SceneObject;

/// Builds all that a level's physics needs and nobody sees: which layers meet, the ground and the bounds that
/// catch whatever is flung away, the dampening area, PhysicsWarmup and ParticleController.
/// Returns the ground, which the level controller moves to the table end line.
SceneObject& BuildArena();

}  // namespace zb
