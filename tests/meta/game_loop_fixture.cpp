/*
 * Gives the meta tests their common steps: preparing a player, launching, moving between menu and
 * level, and ending a level either way. Each wait runs the simulation until a condition holds, and
 * most then add half a second for animations to settle. An ASSERT in here leaves just the helper,
 * so the calling test runs on after a failure.
 */
#include "game_loop_fixture.h"

#include "app/launch.h"
#include "foundation/scene_flow/scene_handler.h"
#include "meta/popups/popup_controller.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "playtest/script.h"
#include "services/remote_config/remote_config_service.h"
#include "support/recorded.h"

namespace zb {

GameLoopTest::GameLoopTest() {
    using enum GenericItemTutorialType;
    // Runs before the test body, hence before any launch. A field not named here keeps its
    // default.
    SaveData::SetTutorialProgress({.tutorialIntroDone = true,
                                   .tutorialBlockerDone = true,
                                   .tutorialWormholeDone = true,
                                   .genericItemTutorialsDone = {Stone, BoxSquare, BoxCylinder, Jar, Ice, Tnt},
                                   .tutorialStagedLevelDone = true,
                                   .tutorialHorizontalTableDone = true,
                                   .tutorialVerticalTableDone = true,
                                   .tutorialRotatingTableDone = true,
                                   .tutorialPrelevelStreakDone = true,
                                   .tutorialPrelevelBoosterRocketDone = true});
}

void GameLoopTest::EnableStreaks() { Settings::Override(R"({"streakEnabled": true})"); }

void GameLoopTest::Configure(const std::string& key, const std::string& value) {
    // Starts from the bundled values each time, so a second call drops the change made by the
    // first.
    RemoteConfigData config = RemoteConfigService::LoadBundled().value();
    // The entries are a plain sequence, which would otherwise hold the key twice.
    std::erase_if(config.Defaults.entries, [&](const auto& entry) { return entry.first == key; });
    config.Defaults.entries.emplace_back(key, value);
    RemoteConfigService::Activate(config, ConfigSource::Remote);
}

void GameLoopTest::LaunchToMenu(int level) {
    SaveData::SetLevel(level);
    LaunchGame();
    AwaitMenu();
}

void GameLoopTest::AwaitMenu() {
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
    sim.RunSeconds(0.5);
}

void GameLoopTest::EnterLevel() {
    Play("tap PlayButton\n wait 0.3\n tap Play");
    AwaitLevel();
}

void GameLoopTest::AwaitLevel() {
    // Loading has to be seen to begin first: after a retry, the level being left could already
    // meet the second condition.
    ASSERT_TRUE(sim.RunUntil(SceneHandler::IsInLoading));
    ASSERT_TRUE(sim.RunUntil([] { return !SceneHandler::IsInLoading() && !Game().IsGameplayLocked(); }));
    sim.RunSeconds(0.5);
}

void GameLoopTest::AwaitPopups(const Popups& popups) {
    // The result is not checked here, so that a timeout is reported below with both lists. Their
    // order counts too.
    sim.RunUntil([&] { return OpenPopups() == popups; });
    ASSERT_EQ(OpenPopups(), popups);
    sim.RunSeconds(0.5);
}

void GameLoopTest::WinLevel() {
    ASSERT_TRUE(sim.RunUntil([] {
        // The condition does the work: it finishes a stage whenever play is unlocked, however many
        // stages there are.
        if (!Game().IsGameplayLocked()) Game().CompleteStage();
        return OpenPopups() == Popups{PopupType::Win};
    }));
}

void GameLoopTest::LoseLevel() {
    Game().Fail();
    AwaitPopups({PopupType::Ego});
}

void GameLoopTest::Play(std::string_view script) { playtest::RunScriptText(sim, script); }

void GameLoopTest::Hammer(std::string_view labelOrName) {
    playtest::TapElement(sim, labelOrName);
    const Vec2 place = Input::PointerPosition();
    // Nine taps in all. The later ones go to the place, not the name, as the button may have moved
    // or gone.
    for (int tap = 0; tap < 8; ++tap) sim.Tap(place);
}

GameLoopTest::Popups GameLoopTest::OpenPopups() { return ServiceLocator::Get<PopupController>().OpenTypes(); }

int GameLoopTest::EventCount(const std::string& name) { return static_cast<int>(Sent(name).size()); }

}  // namespace zb
