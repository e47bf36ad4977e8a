/*
 * Assembles the level's overlay and hands its parts to the game controller: the stage sign, the
 * settings panel, the top panel with the ball sign and settings button, the hints and the booster
 * tint. Most of it shares one canvas, while the tint has a canvas and sorting order of its own.
 * Parts that appear on demand are built hidden, and hints are only described by a template.
 */
#include "scenes/gameplay/display/level_display.h"

#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/display/gameplay_settings_controller.h"
#include "gameplay/display/sliding_text.h"
#include "gameplay/display/sliding_text_controller.h"
#include "gameplay/game_controller.h"
#include "platform/ui/canvas.h"
#include "scenes/gameplay/display/hanging_signs.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {
namespace {

constexpr float SettingsButtonSize = 150;

/// The settings button is in row 0, and the panel's buttons drop down below it.
kit::Place SettingsRow(int row) { return kit::TopRight(130, 190 + 180 * static_cast<float>(row)); }

// Takes any kind of button and returns it whole, so that the caller can still store it. Rows 1 to
// 4 give PopIn 0, 0.04, 0.08 and 0.12, which opens the column from the top down. The button is
// hidden until the panel unfolds.
template <class Parts>
Parts Unfolding(Parts button, int row) {
    kit::PopIn(button, 0.04f * static_cast<float>(row - 1));
    kit::Hidden(button);
    return button;
}

GameplaySettingsController& BuildSettingsPanel(kit::Node screen) {
    auto& panel = kit::Cover(screen, "SettingsPanel").Object().Add<GameplaySettingsController>();
    panel.tint = kit::Hidden(kit::Tint(panel, kit::Night.WithAlpha(0.6f)));
    // The button is on the tint itself, so a press beside the other buttons can be noticed too.
    panel.tintButton = panel.tint->Add<VuskButton>();

    const auto toggle = [&](std::string name, const std::string& icon, int row) {
        return Unfolding(kit::RoundToggle(panel, std::move(name), icon, SettingsRow(row), SettingsButtonSize),
                         row);
    };
    panel.musicButton = toggle("MusicButton", "music", 1);
    panel.sfxButton = toggle("SfxButton", "sound", 2);
    panel.hapticButton = toggle("HapticButton", "haptic", 3);
    panel.exitButton = Unfolding(
        kit::RoundButton(panel, "ExitButton", "exit", SettingsRow(4), kit::Hue::Red, SettingsButtonSize), 4);
    return panel;
}

void BuildSettingsButton(kit::Node topPanel, GameplaySettingsController& panel) {
    const auto button = kit::RoundButton(topPanel, "SettingsButton", "gear", SettingsRow(0), kit::Hue::Blue,
                                         SettingsButtonSize);
    // The button is a child of the top panel, but the controller on the settings panel keeps the
    // references to it.
    panel.settingsButton = button;
    panel.settingsButtonBGImage = button.face;
    panel.settingsButtonBGSprites = kit::ArtByDifficulty("kit/round");
}

void BuildHint(SceneObject& root) {
    auto& hint = root.Add<SlidingText>();
    // The object arrives without a rectangle, and it needs one before the text is placed inside
    // it.
    hint.rectTransform = root.Add<AnchoredRect>();
    hint.rectTransform->SetAnchor({0.5f, 0});
    hint.text = kit::Text(root, "", kit::Outlined(64), {1040, 100});
    kit::PopIn(hint.text);
}

void BuildHints(kit::Node screen) {
    auto& hints = kit::Cover(screen, "Hints").Object().Add<SlidingTextController>();
    hints.root = hints.Object();
    // Nothing is built here: the template pairs a name with BuildHint, which runs for each hint
    // made from it.
    hints.slidingTextTemplate = {"SlidingText", BuildHint};
}

Image& BuildBoosterTint() {
    auto& tint =
        kit::Tint(Canvas::Create("BoosterTint", sorting_order::BoosterTint), kit::Night.WithAlpha(0));
    kit::Hidden(tint);
    return tint;
}

}  // namespace

void BuildLevelDisplay(GameController& game) {
    auto& screen = Canvas::Create("LevelDisplay", sorting_order::LevelDisplay);
    BuildStageSign(screen, game);
    // This has to come before BuildSettingsButton, which fills in the controller through this
    // handle.
    game.gameplaySettingsController = BuildSettingsPanel(screen);

    auto& topPanel = kit::Cover(screen, "TopPanel");
    game.topPanelRootTransform = topPanel;
    game.ballSignController = BuildBallSign(topPanel);
    BuildSettingsButton(topPanel, *game.gameplaySettingsController);

    BuildHints(screen);
    game.boosterTint = BuildBoosterTint();
}

}  // namespace zb
