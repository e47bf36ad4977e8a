#pragma once

#include <string_view>

#include "platform/engine/simulation.h"

namespace zb::playtest {

/// Runs a script against the launched game: a command to a line, with blank lines and # comments skipped.
/// Ends early if the game quits. Throws at the first line that fails, naming it.
void RunScriptText(Simulation& simulation, std::string_view script);

}  // namespace zb::playtest
