#pragma once

#include <string>

namespace zb {

/// Sets the game up on an engine that has not run yet and loads its first scene. Once to a process.
/// With an empty name no scene is loaded and only the process-wide objects exist. Refuses, before it
/// touches a file, to run over folders that another copy of the game is using.
void LaunchGame(const std::string& firstScene = "Splash");

}  // namespace zb
