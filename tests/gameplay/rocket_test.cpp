/*
 * Covers the path a rocket flies, the way its nose points and the rockets bought before a level.
 * The path and nose tests are pure arithmetic, while the Rockets tests start a level with the
 * booster selected and count the objects left once control unlocks.
 */
#include "foundation/player_state/save_data.h"
#include "gameplay/level_fixture.h"
#include "gameplay/prelevel_booster_helper.h"
#include "gameplay/rocket/opening_rocket.h"
#include "gameplay/world/base_object.h"
#include "platform/scene/scenes.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;

TEST(BezierPath, IsTravelledAtAConstantSpeed) {
    // Steps are measured as straight distances, each of which must be 1/50 of the path's length to
    // within 3 percent.
    const BezierPath path{{0, 0, 0}, {0, 0.1f, 0}, {0, 1, 1}, {9, 4, 2}, {10, 0, 9}};
    constexpr int Steps = 50;
    const auto at = [&](float step) { return path.PointAt(path.ConstantSpeedParameter(step / Steps)); };
    for (float step = 0; step < Steps; ++step)
        EXPECT_NEAR(glm::distance(at(step), at(step + 1)) * Steps / path.Length(), 1, 0.03) << step;
    EXPECT_EQ(at(Steps), Vec3(10, 0, 9));
    // For five control points the end tangent is four times the last leg: 4 * (1, -4, 7) = (4,
    // -16, 28).
    EXPECT_EQ(path.TangentAt(1), Vec3(4, -16, 28));
}

TEST(RocketNose, PointsAlongItsTravel) {
    for (const Vec3& travel : {Vec3(3, 1, 0), Vec3(0, 0, 2), Vec3(0, -1, 0)})
        EXPECT_LT(glm::distance(OpeningRocket::RotationWithUpAlong(travel) * axis::Up, Normalized(travel)),
                  1e-4f);
}

class Rockets : public LevelFixture {
protected:
    void StartWithBooster(const Json& level, int progress = 30) {
        // Must come before Start, which uses the selection up.
        PrelevelBoosterHelper::SetSelection({PrelevelBoosterType::Rocket});
        Start(level, progress);
    }
    /// Three jars in front and two behind, none touching another.
    static Json TwoRows() {
        return Stage({Piece(JamJarRed, -2, 0, -1), Piece(JamJarRed, 0, 0, -0.6f), Piece(JamJarRed, 2, 0, -1),
                      Piece(JamJarBlue, -1, 0, 1), Piece(JamJarBlue, 1, 0, 1)},
                     TableTop(6, 4));
    }
};

TEST_F(Rockets, StrikeThreeDifferentObjectsOfTheFrontRowInEveryStage) {
    StartWithBooster(Level({TwoRows(), TwoRows()}));
    for (int stage = 0; stage < 2; ++stage) {
        AwaitUnlock();
        // Three of the five jars are struck, and the two left must be the blue ones behind.
        ASSERT_EQ(ObjectCount(), 2);
        for (const auto& object : Game().GetLiveObjects()) EXPECT_EQ(object->objectType, JamJarBlue);
        sim.RunSeconds(0.6);
        EXPECT_TRUE(Scenes::FindAll<OpeningRocket>().empty());
        Game().CompleteStage();
    }
    EXPECT_EQ(SaveData::PrelevelRocket(), 2);
}

TEST_F(Rockets, ThoseLeftWithoutATargetDoNotHoldTheLevelUp) {
    // One stone gives the rockets fewer targets than the three they strike elsewhere.
    StartWithBooster(Level({Stage({Piece(StoneSquare)})}));
    EXPECT_TRUE(sim.RunUntil([] { return Game().GetState() == AttemptState::Won; }, 3));
}

TEST_F(Rockets, AreFreeOnTheirFirstLevelAndDroppedWhenNoneIsOwned) {
    SaveData::SetPrelevelRocket(0);
    // None is owned in either round, so only progress 23 lets them fly. The selection is emptied
    // both times.
    for (const auto& [progress, flies] : {std::pair{23, true}, {24, false}}) {
        StartWithBooster(Level({TwoRows()}), progress);
        EXPECT_EQ(Game().IsGameplayLocked(), flies);
        EXPECT_EQ(Events("level_start").back()["prelevel_boosters_used"], flies ? "1" : "0");
        EXPECT_TRUE(PrelevelBoosterHelper::GetSelection().empty());
    }
}

}  // namespace
}  // namespace zb
