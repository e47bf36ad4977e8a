/*
 * Checks that moving, turning, tilted and stretched tables keep their load in place, and that a
 * blocker moves and spins as its record says. Motion settings are merged into a table's JSON
 * record before the level starts; a shared ride then steps the simulation frame by frame, compares
 * each object with its recorded place on the table, and returns the region the table top covered.
 * Raycasts stand in for the ball where a test needs to know what is solid at a point.
 */
#include "foundation/device/device_performance_classifier.h"
#include "gameplay/level_fixture.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/blocker.h"
#include "gameplay/world/table.h"
#include "platform/device/device.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;
using Blockers = LevelFixture;

class Tables : public LevelFixture {
protected:
    // Two columns of unlike pieces, 3 units apart. Keys in `motion` replace those of the same name
    // in the table's record.
    static Json Tower(const Json& motion) {
        Json table = TableTop(4, 2);
        table.update(motion);
        return Stage({Piece(CanCylinder, -1.5f), Piece(JamJarRed, 1.5f), Piece(StoneSquare, -1.5f, 1),
                      Piece(CanSquare, 1.5f, 1, 0, 3)},
                     table);
    }

    // Swaps the load of a Tower and keeps its table, motion included. The can in the second row
    // rests on two others, so it shows a slip between neighbours.
    static Json Pyramid(const Json& motion) {
        Json stage = Tower(motion);
        stage["objects"] = {Piece(CanSquare, -0.5f), Piece(CanSquare, 0.5f), Piece(CanSquare, 0, 1),
                            Piece(CanCone, 0, 2)};
        return stage;
    }

    /// Watches the load stay at its place in the record, and gives the box within which the top moved.
    Bounds Ride(int seconds, float mostSlip = 0.03f) {
        const int count = ObjectCount();
        const RigidBody& top = *Game().GetTables()[0]->rb;
        // Starts as a box of no size at the present position and grows by the smaller and larger
        // value of each component.
        Bounds travel{top.Position(), top.Position()};
        float slip = 0;
        // Sixty frames make one second. Slip is measured after each of them, so a piece that
        // slides away and comes back is still noticed.
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            sim.RunFrames();
            travel = {glm::min(travel.min, top.Position()), glm::max(travel.max, top.Position())};
            for (const auto& object : Game().GetLiveObjects()) {
                const auto [x, y, z] = object->GetObjectData().pos;
                // The recorded place is carried along by the top's present position and rotation,
                // so turning with the table is no slip. The largest distance of any object in any
                // frame is kept.
                slip = std::max(slip, glm::distance(object->rb->Position(),
                                                    top.Position() + top.Rotation() * Vec3(x, y, z)));
            }
        }
        EXPECT_LT(slip, mostSlip);
        // A lost object is no longer among those measured and would add no slip, so the count has
        // to be compared as well.
        EXPECT_EQ(ObjectCount(), count);
        return travel;
    }

    // The limits are 3 units apart, as are those of the lift. At 1.7 units a second there and back
    // takes about 3.5 seconds, so a ride of 8 seconds reaches both ends.
    const Json slide{{"movH", true}, {"movHMin", -2}, {"movHMax", 1}, {"dirH", 1}, {"movSpdH", 1.7}};
    const Json lift{{"movV", true}, {"movVMin", 0}, {"movVMax", 3}, {"movSpdV", 1.7}};
    const Json turn{{"doRot", true}, {"rotSpd", 30}};
};

TEST_F(Tables, CarryTheirLoadBetweenTheirLimitsInTheFirstStageAndInALaterOne) {
    Json everything = slide;
    everything.update(lift);
    everything.update(turn);
    // The top stands at height 2, so a lift from 0 to 3 moves it between 2 and 5. A table that
    // merely turns has equal corners, since its centre must not move.
    const std::pair<Json, Bounds> cases[] = {{slide, {{-2, 2, 0}, {1, 2, 0}}},
                                             {lift, {{0, 2, 0}, {0, 5, 0}}},
                                             {turn, {{0, 2, 0}, {0, 2, 0}}},
                                             {everything, {{-2, 2, 0}, {1, 5, 0}}}};
    for (const auto& [motion, limits] : cases) {
        // The same stage twice, so that the second ride begins on a table that had to wait for its
        // turn.
        Start(Level({Tower(motion), Tower(motion)}));
        for (const int stage : {1, 2}) {
            SCOPED_TRACE(fmt::format("stage {} of {}", stage, motion.dump()));
            // Needed before each ride: the ride counts objects and measures from its first frame.
            AwaitUnlock();
            const Bounds travel = Ride(8);
            EXPECT_LT(glm::distance(travel.min, limits.min) + glm::distance(travel.max, limits.max), 1e-4f);
            for (const auto& object : Game().GetLiveObjects()) EXPECT_FALSE(object->HasSignificantMovement());
            if (stage == 1) Game().CompleteStage();
        }
    }
}

TEST_F(Tables, HoldTheirLoadWhenTiltedAndWhenTheyStartBeyondALimit) {
    // As a rotation this is 2 · atan(0.07), about 8 degrees about z.
    const Json tilt{{"rot", {{"z", 0.07}, {"w", 1}}}};
    const std::pair<Json, Json> cases[] = {
        {tilt, {{"doRot", false}}}, {tilt, turn}, {lift, {{"movVMin", 1}}}};
    // Taken by value because `more` is merged into `motion`. In the last case the lower limit
    // becomes 1 while the table starts at 0.
    for (auto [motion, more] : cases) {
        motion.update(more);
        SCOPED_TRACE(motion.dump());
        Start(Level({Pyramid(motion)}));
        Ride(6);
    }
}

TEST_F(Tables, CarryAColumnOfEightOnEveryTier) {
    std::vector<Json> column;
    for (int y = 0; y < 8; ++y)
        column.push_back(Piece(y % 2 ? CanSquare : CanCylinder, 0, static_cast<float>(y)));
    for (const DeviceInfo& device : {DeviceInfo{2048, 2}, {6144, 6}, {16384, 8}}) {
        Device::Pretend(device);
        // The tier is cached, so without this the next levels would run with that of the device
        // before. It has to come after the new device is set and before the level starts.
        DevicePerformanceClassifier::ClearCache();
        for (const Json& motion : {slide, lift, turn}) {
            SCOPED_TRACE(
                fmt::format("{} on {}", motion.dump(), ToString(DevicePerformanceClassifier::GetTier())));
            Json table = TableTop(4, 2);
            table.update(motion);
            Start(Level({Stage(column, table)}));
            // Allows more slip than the default of 0.03, as the column is eight pieces high.
            Ride(10, 0.05f);
        }
    }
}

TEST_F(Tables, StretchALyingPieceAlongItsLength) {
    Json beam = Piece(BoxSquare, 0, -1, 0, 3), table = TableTop();
    // Equal z and w are a quarter turn about z, which lays the beam of length 3 along x. The
    // table's x scale of 2 must then stretch its length to 6 and leave the other two sides at 1.
    beam["rot"] = {{"z", 1}, {"w", 1}};
    table["scl"]["x"] = 2;
    Start(Level({Stage({beam}, table)}));
    sim.RunSeconds(1);
    const Bounds bounds = Game().GetLiveObjects()[0]->GetCollider()->WorldBounds();
    EXPECT_LT(glm::distance(bounds.max - bounds.min, Vec3(6, 1, 1)), 0.02f);
}

TEST_F(Tables, SetOffAfterHalfASecondWithTheCartUnderThem) {
    Start(Level({Tower(slide)}));
    const Table& table = *Game().GetTables()[0];
    sim.RunSeconds(0.45);
    EXPECT_EQ(table.rb->Position().x, 0);
    sim.RunSeconds(0.55);
    // One second after the start the table has moved for half of it: 0.5 · 1.7 = 0.85. The
    // tolerance is worth about two and a half frames of travel.
    EXPECT_NEAR(table.rb->Position().x, 0.85f, 0.07f);
    sim.RunSeconds(20);
    EXPECT_NEAR(table.tableBottomWheels->Position().x, table.rb->Object().Position().x, 1e-3f);
}

TEST_F(Tables, FitThemselvesToTheirObjects) {
    Start(Level({Stage({Piece(CanSquare, 1, 0, 0), Piece(CanSquare, 4, 0, 2)}, TableTop(12, 8))}));
    Table& table = *Game().GetTables()[0];
    table.AutoFit();
    // The cans are 1 wide, so they span x from 0.5 to 4.5 and z from -0.5 to 2.5, which makes 4 by
    // 3.
    EXPECT_EQ(table.GetDataForLevel().dim, (FloatTriplet{4, 3, 0}));
    EXPECT_FLOAT_EQ(table.GetMaxObjectX(), 2.5f);
    // The ray ends at height 1.9, just below the top at 2. A hit at x = 2.1 and a miss at 2.2 put
    // the edge of the fitted table between them.
    EXPECT_TRUE(Physics::Raycast({{2.1f, 9, 1.6f}, -axis::Up}, 7.1f));
    EXPECT_FALSE(Physics::Raycast({{2.2f, 9, 0}, -axis::Up}, 7.1f));
}

TEST_F(Blockers, SlideToAndFroSpinAndStandInTheWay) {
    Json stage = TwoCans();
    stage["blockers"].push_back({{"width", 0.5},
                                 {"initZ", -3},
                                 {"startNormalized", 0.5},
                                 {"minPos", {{"x", -2}, {"y", 6}}},
                                 {"maxPos", {{"x", 2}, {"y", 6}}},
                                 {"posHalfCycleDuration", -2},
                                 {"rotInSecEuler", 90}});
    Start(Level({stage}));
    const Blocker& blocker = *Game().GetBlockers()[0];
    const auto blocks = [](float x, float y) {
        // Looks along z from -9 to -2, which takes in the blocker's plane at -3.
        return Physics::Raycast({{x, y, -9}, axis::Forward}, 7).has_value();
    };
    EXPECT_TRUE(blocks(1.1f, 6));
    EXPECT_FALSE(blocks(1.3f, 6));
    // The record's negative duration is replaced by 1, so the blocker crosses from one end to the
    // other in one second.
    EXPECT_EQ(blocker.GetDataForLevel().posHalfCycleDuration, 1);

    // It starts halfway, at x = 0, and needs half a second from the middle to an end. The samples
    // therefore fall on the ends and the middle in turn.
    for (const float x : {2.0f, 0.0f, -2.0f, 0.0f, 2.0f, 0.0f}) {
        sim.RunSeconds(0.5);
        EXPECT_NEAR(blocker.Object().Position().x, x, 0.5f);
    }
    const float x = blocker.Object().Position().x;
    // Three seconds at 90 degrees a second are 270 degrees, so the blocker that lay along x now
    // stands upright: it blocks one unit above its centre and no longer one unit beside it.
    EXPECT_TRUE(blocks(x, 7));
    EXPECT_FALSE(blocks(x + 1, 6));
}

}  // namespace
}  // namespace zb
