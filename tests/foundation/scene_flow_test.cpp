/*
 * Follows the game from launch through the splash and the loading screen into empty scenes, in
 * simulated time. Launch plants a save, starts the game and records scene changes and the end of
 * loading as short notices. The tests then run time until a scene is reached and compare the
 * notices, using pairs of limits to bracket how long a step takes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/utils/ui_utils.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "playtest/screen_reader.h"
#include "services/store/iap_manager.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;

/// The real splash and loading screen, between empty scenes.
class SceneFlow : public EngineTest {
protected:
    void Launch(const std::string& firstScene, const std::string& savedRecord = "{}") {
        // The save must be in place before the launch reads it. The default "{}" holds no values
        // and so stands for a new player.
        Files::Replace(SaveService::SavePath(), savedRecord);
        LaunchGame(firstScene);
        Scenes::Register("Menu", [] {});
        Scenes::Register("Gameplay", [] {});
        SceneHandler::OnSceneChange.Add([this](SceneType from, SceneType to) {
            notices.push_back(fmt::format("{} to {}", ToString(from), ToString(to)));
        });
        // The word tells whether loading was still under way when the notice came.
        SceneHandler::OnLoadingDisappear.Add(
            [this] { notices.push_back(SceneHandler::IsInLoading() ? "unveiled" : "shown"); });
    }

    bool Reaches(const std::string& scene, double withinSeconds) {
        // Time that passes without success is not given back, so the limits of consecutive calls
        // add up.
        return sim.RunUntil([&] { return Scenes::CurrentName() == scene; }, withinSeconds);
    }

    std::vector<std::string> notices;
};

TEST_F(SceneFlow, TheLoadingScreenStopsTweensBlocksTapsAndRefusesASecondRequest) {
    Launch("");
    sim.RunFrames();
    const Tween tween = Tween::Scale(SceneObject::Create("Growing"), 2, 5);
    SceneHandler::LoadScene(SceneType::Gameplay);
    SceneHandler::LoadScene(SceneType::Menu);
    // The tween would run for five seconds, so only the request can have stopped it. The current
    // scene already names the target, before that scene is loaded.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(SceneHandler::GetCurrentScene(), SceneType::Gameplay);
    sim.Tap({20, 20});
    EXPECT_TRUE(UIUtils::IsPointerOverUIElement());

    // Together these place the arrival between 0.7 and 0.9 seconds after the request.
    EXPECT_FALSE(Reaches("Gameplay", 0.7));
    EXPECT_TRUE(Reaches("Gameplay", 0.2));
    EXPECT_THAT(notices, ElementsAre("None to Gameplay"));
    sim.RunSeconds(0.25);
    EXPECT_FALSE(SceneHandler::IsInLoading());

    SceneHandler::LoadScene(SceneType::Menu);
    // No frame runs after the request for the menu, so its change and the "shown" notice both come
    // from within LoadScene.
    EXPECT_THAT(notices, ElementsAre("None to Gameplay", "unveiled", "Gameplay to Menu", "shown"));
}

TEST_F(SceneFlow, ANewPlayerGoesFromTheSplashStraightIntoTheFirstLevel) {
    Launch("Splash");
    EXPECT_FALSE(Reaches("Gameplay", 2.2));
    EXPECT_TRUE(Reaches("Gameplay", 1));
    EXPECT_THAT(notices, ElementsAre("None to Gameplay", "shown"));
    EXPECT_EQ(SaveData::BuildEnvironment(), "prod");
}

TEST_F(SceneFlow, ASecondLaunchGoesToTheMenuEvenAtTheFirstLevel) {
    // The level is absent and defaults to 1, so the stored session alone sends this player to the
    // menu.
    Launch("Splash", R"({"session_id":1,"build_environment":"prod"})");
    EXPECT_TRUE(Reaches("Menu", 3.5));
}

TEST_F(SceneFlow, ASaveFromAnotherEnvironmentStopsAtThePanelAndStartsNothing) {
    // Differs from "prod" only in its capital, which is enough to stop the launch. The file keeps
    // its bytes for 30 seconds, so no auto-save touches it either.
    Launch("Splash", R"({"build_environment":"Prod"})");
    sim.RunSeconds(30);
    EXPECT_EQ(Scenes::CurrentName(), "Splash");
    EXPECT_TRUE(playtest::IsTextVisible("Wrong Build"));
    EXPECT_EQ(Files::Read(SaveService::SavePath()), R"({"build_environment":"Prod"})");
}

TEST_F(SceneFlow, ServicesThatFailToStartDoNotStopTheOthers) {
    Launch("Splash");
    // Taken away after the launch but before the first frame, so the splash finds neither of them.
    AdMediation::Install(nullptr);
    AnalyticsService::Install(nullptr);
    log.ExpectExceptions(3);
    EXPECT_TRUE(Reaches("Gameplay", 3.5));
    EXPECT_NE(ServiceLocator::Find<IAPManager>(), nullptr);
}

TEST_F(SceneFlow, TheSplashGivesASilentAdMediationFiveSeconds) {
    Launch("Splash");
    AdMediation& mediation = AdMediation::Current();
    // The first listener's exception keeps the notice from those after it.
    const ListenerId swallower = mediation.OnInitialized.Add([] { throw std::runtime_error("swallowed"); });
    log.ExpectExceptions(1);
    // A new player otherwise arrives after 2.2 to 3.2 seconds. Here it takes between 7 and 8,
    // which is the added wait of five.
    EXPECT_FALSE(Reaches("Gameplay", 7));
    EXPECT_TRUE(Reaches("Gameplay", 1));

    // Without this its exception would again keep the notice from the other listeners, and the
    // check would prove nothing.
    mediation.OnInitialized.Remove(swallower);
    EXPECT_NO_THROW(mediation.OnInitialized.Invoke()) << "a late notice finds the splash gone";
}

}  // namespace
}  // namespace zb
