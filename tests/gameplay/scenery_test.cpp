/*
 * Checks the camera's framing, the ring of clouds and the choice of background picture in a bare
 * engine, with no level loaded. Each cloud and background test builds its own scene object, runs
 * frames where the component needs them and compares the resulting positions, counts or textures.
 */
#include "gameplay/scenery/background_setter.h"
#include "gameplay/scenery/camera_helper.h"
#include "gameplay/scenery/clouds_controller.h"
#include "platform/input/screen.h"
#include "scenes/world/scenery/fairground.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, TheCameraFramesTheCannonAndTheTables) {
    const Camera& camera = BuildFairground();
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0.09f, -20.72f}).y / Screen::Height, 0.22f, 0.005f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 2.79f, 0}).y / Screen::Height, 0.542f, 0.002f);

    const auto& helper = ServiceLocator::Get<CameraHelper>();
    const Vec3 eye = camera.Object().Position();
    // From 10 ahead of the eye, 2 towards the camera leaves 8. At the eye itself there is no
    // direction to move in, so the point stays put.
    EXPECT_EQ(helper.GetPointFromPointToCamera(eye + Vec3(0, 0, 10), 2), eye + Vec3(0, 0, 8));
    EXPECT_EQ(helper.GetPointFromPointToCamera(eye, 2), eye);
}

TEST_F(Scenery, CloudsCircleThePivotFacingItEachAtItsOwnSpeed) {
    const Vec3 pivot(0, 0, -39.5f);
    SceneObject& ring = SceneObject::Create("Clouds");
    ring.SetPosition(pivot);
    ring.Add<CloudsController>().cloudTemplates = {{"Cloud", [](SceneObject&) {}}};
    sim.RunFrames();
    ASSERT_EQ(ring.Children().size(), 70u);
    std::vector<Vec3> starts;
    for (const auto& cloud : ring.Children()) starts.push_back(cloud->Position());
    sim.RunSeconds(10);

    for (std::size_t i = 0; i < starts.size(); ++i) {
        const SceneObject& cloud = *ring.Children()[i];
        const Vec3 position = cloud.Position();
        EXPECT_NEAR(position.y, 21.5f, 2.5f);
        // Going forward by the ring's radius of 89.5 must end on the pivot's axis, at the cloud's
        // own height.
        const Vec3 lookedAt = position + cloud.Rotation() * axis::Forward * 89.5f;
        EXPECT_LT(glm::distance(lookedAt, pivot + axis::Up * position.y), 0.1f);
        // Distance over radius gives the angle turned, as the arc is short. In ten seconds it must
        // be about 2 to 5 degrees, or 0.2 to 0.5 a second.
        EXPECT_NEAR(glm::distance(position, starts[i]) / 89.5f * RadiansToDegrees, 3.5f, 1.51f);
    }
}

TEST_F(Scenery, MissingCloudTemplatesGiveMissingClouds) {
    SceneObject& none = SceneObject::Create("None");
    none.Add<CloudsController>();
    sim.RunFrames(3);
    // Three frames give one warning, not one per frame.
    EXPECT_EQ(log.Count(LogLevel::Warning, "[CloudsController] "), 1);
    none.Destroy();
    sim.RunFrames();

    SceneObject& some = SceneObject::Create("Some");
    some.Add<CloudsController>().cloudTemplates = {{}, {"Cloud", [](SceneObject&) {}}};
    sim.RunFrames(3);
    // With one of two templates empty about half of the 70 clouds appear, and the wide margin
    // allows for an uneven pick.
    EXPECT_NEAR(static_cast<double>(some.Children().size()), 35, 20);
}

TEST_F(Scenery, StagesTakeTheBackgroundPairsInTurn) {
    SceneObject& object = SceneObject::Create("Background");
    auto& setter = object.Add<BackgroundSetter>();
    setter.bgRenderer = object.Add<SpriteRenderer>(Sprite(), Vec2(1));
    // With no pictures to choose from, Set must leave the sprite empty.
    setter.Set(1, false);
    EXPECT_FALSE(setter.bgRenderer->GetSprite());

    for (int i = 0; i < 6; ++i)
        setter.sprites.push_back({Texture::Painted(Vec2(1), [] { return Bitmap(); })});
    // Six pictures make three pairs, and a filler takes the second of its pair. Stage 2 as filler
    // gives 2 * 2 + 1 = 5, stage 3 wraps to pair 0, and stage -1 wraps back to pair 2, which
    // starts at 4.
    const std::tuple<int, bool, std::size_t> cases[] = {
        {0, false, 0}, {2, true, 5}, {3, true, 1}, {-1, false, 4}};
    for (const auto& [stage, isFiller, picture] : cases) {
        setter.Set(stage, isFiller);
        EXPECT_EQ(setter.bgRenderer->GetSprite().texture, setter.sprites[picture].texture) << stage;
    }
}

}  // namespace
}  // namespace zb
