#pragma once

#include "platform/render/shaders.h"

namespace zb {

/// The first scene: the maker's logo, then the game's picture while the services start.
void BuildSplashScene();

/// What the splash has compiled, so that nothing stalls on it later.
ShaderCollection GameShaders();

}  // namespace zb
