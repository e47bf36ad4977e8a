#pragma once

#include <string>

#include "platform/engine/simulation.h"

namespace zb::playtest {

/// Taps, drags, waits and goes to the background at random for that many simulated minutes in the foreground.
/// Throws as soon as the game is stuck or breaks one of its invariants. Returns a line on what it got up to.
std::string RunMonkey(Simulation& simulation, double minutes, std::uint64_t seed);

}  // namespace zb::playtest
