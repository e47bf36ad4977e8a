#pragma once

// What the player's three switches do, in the menu and in a level alike. Each flips its saved setting, puts
// it into effect and gives its new value.
namespace zb {

bool ToggleMusic();
bool ToggleSfx();
bool ToggleHaptics();

}  // namespace zb
