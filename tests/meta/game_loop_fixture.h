#pragma once

#include <gmock/gmock.h>

#include "foundation/player_state/save_data.h"
#include "gameplay/game_controller.h"
#include "meta/popups/popup_type.h"
#include "platform/scene/scenes.h"
#include "playtest/screen_reader.h"
#include "support/engine_test.h"

namespace zb {

/// The whole game, launched from its splash by a player who has seen the in-level tutorials, and driven by
/// playtest scripts.
class GameLoopTest : public EngineTest {
protected:
    using Popups = std::vector<PopupType>;

    GameLoopTest();

    static void EnableStreaks();
    /// Gives a controlled key another value, once the game is running.
    static void Configure(const std::string& key, const std::string& value);

    void LaunchToMenu(int level);
    /// From the home page into the level, until it takes shots.
    void EnterLevel();
    void AwaitLevel();
    void AwaitMenu();
    void AwaitPopups(const Popups& popups);
    /// Clears one stage after another, until the win popup opens.
    void WinLevel();
    /// Until the end-game offer has settled on the screen.
    void LoseLevel();

    void Play(std::string_view script);
    /// Taps the button, and then the same spot again and again, as fast as taps can come.
    void Hammer(std::string_view labelOrName);

    static GameController& Game() { return ServiceLocator::Get<GameController>(); }
    static Popups OpenPopups();
    static bool Shows(std::string_view text) { return playtest::IsTextVisible(text); }
    /// How many analytics events of that name have been sent.
    static int EventCount(const std::string& name);
};

}  // namespace zb
