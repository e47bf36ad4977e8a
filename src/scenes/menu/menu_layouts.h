#pragma once

#include "scenes/kit/placement.h"

// The pieces of the menu scene. Each page covers the canvas, under the bottom bar.
namespace zb {

class BasePage;
class MenuController;

/// Also gives `menu` the coin counter into which rewards fly.
BasePage& BuildHomePage(kit::Node canvas, MenuController& menu);
BasePage& BuildSettingsPage(kit::Node canvas);
BasePage& BuildLeaderboardPage(kit::Node canvas);
BasePage& BuildTeamPage(kit::Node canvas);
BasePage& BuildTempLeaderboardPage(kit::Node canvas);

void BuildBottomBar(kit::Node canvas);

/// A hidden page with the starry backdrop and a ribbon for its title.
SceneObject& BuildTitledPage(kit::Node canvas, std::string name, std::string title);

}  // namespace zb
