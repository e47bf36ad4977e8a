#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/simulation.h"

/// The interface as a player finds it: by what can be read and what a finger would reach.
namespace zb::playtest {

/// The text of every label that can be seen, from back to front: not of one that is shrunk or faded away, off
/// the screen, or wholly behind something opaque. A row that is only scrolled out of its list does count.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view text);

class ElementOutOfReach : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Taps the centre of the topmost visible element with that label or object name, scrolling to it first if
/// need be. Throws ElementOutOfReach if there is none or something else covers it.
void TapElement(Simulation& simulation, std::string_view labelOrName);

/// The centre of everything that listens to the pointer and that a tap there would reach, in Screen units.
std::vector<Vec2> ReachableHandlerPoints();

}  // namespace zb::playtest
