#pragma once

namespace zb {

/// Makes the objects of the "Gameplay" scene. Its controller builds the level itself, in its first frame.
void BuildGameplayScene();

}  // namespace zb
