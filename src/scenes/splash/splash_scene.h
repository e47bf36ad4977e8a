#pragma once

namespace zb {

/// The first scene: the maker's logo, then the game's picture while the services start.
void BuildSplashScene();

}  // namespace zb
