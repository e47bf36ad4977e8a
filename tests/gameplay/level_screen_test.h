#pragma once

#include "foundation/player_state/save_data.h"
#include "gameplay/level_fixture.h"
#include "platform/input/screen.h"
#include "platform/scene/scenes.h"
#include "playtest/screen_reader.h"

namespace zb {

/// A level whose interface is read and tapped as a player would.
class LevelScreenTest : public LevelFixture {
protected:
    static bool Shows(std::string_view text) { return playtest::IsTextVisible(text); }
    void Tap(std::string_view labelOrName) { playtest::TapElement(sim, labelOrName); }

    /// Starts a shipped level.
    void Enter(int level) {
        SaveData::SetLevel(level);
        Restart();
    }
};

}  // namespace zb
