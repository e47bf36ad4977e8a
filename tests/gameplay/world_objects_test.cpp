/*
 * Plays out single-stage levels built from JSON pieces and checks how those pieces break, explode,
 * slide, fall, weigh and touch. A shared helper starts the level, runs three frames and hands back
 * the live objects, which a test then hits, throws or destroys directly before it lets more
 * simulated time pass. The tests address pieces by index, so they depend on the live objects
 * coming back in the order in which the pieces were listed.
 */
#include <gmock/gmock.h>

#include "gameplay/level_fixture.h"
#include "gameplay/world/contact_graph.h"
#include "gameplay/world/disc_object.h"
#include "gameplay/world/particle_object.h"
#include "gameplay/world/table.h"
#include "gameplay/world/wormhole_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/scene/lifecycle.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;
using Result = BallObjectCollisionResult;

class Objects : public LevelFixture {
protected:
    /// A level of these and, far to the side, a stone that keeps it from being won.
    std::vector<Handle<BaseObject>> Place(std::vector<Json> pieces) {
        // Appended last, so the caller's pieces keep their own indices. It is a live object too:
        // once the caller's pieces are gone, the object count is 1, not 0.
        pieces.push_back(Piece(StoneSquare, 7.4f));
        Start(Level({Stage(pieces, TableTop(16, 3))}));
        sim.RunFrames(3);
        return Game().GetLiveObjects();
    }

    // A root counts once however many particles it throws, so the result is a number of bursts,
    // not of shards.
    static int DebrisCount() {
        return static_cast<int>(std::ranges::count_if(Lifecycle::Roots(), [](const auto& root) {
            return root->template Find<ParticleObject>() != nullptr;
        }));
    }
    // Calls the hit handler directly, with no ball in the scene. The speed is wholly along z and
    // the other fields of the collision keep their defaults.
    static Result Hit(BaseObject& object, float speed) {
        return object.OnBallHit({.RelativeVelocity = {0, 0, speed}});
    }
};

TEST_F(Objects, AJarBreaksAboveTheThresholdAndOnlyOnce) {
    const auto jar = Place({Piece(JamJarRed)})[0];
    // The threshold itself does not break the jar: 18 gives None and 18.01 gives Break. The hit at
    // 90 then gives None because the jar is already broken.
    EXPECT_EQ(Hit(*jar, 18), Result::None);
    EXPECT_EQ(Hit(*jar, 18.01f), Result::Break);
    EXPECT_EQ(Hit(*jar, 90), Result::None);
    // A second cause of destruction on a broken jar must not add a second burst, hence the count
    // of 1 below.
    jar->DestroyByRocket();
    EXPECT_EQ(DebrisCount(), 0) << "The shards wait for the splash.";
    sim.RunFrames(4);
    EXPECT_EQ(DebrisCount(), 1);
    EXPECT_FALSE(jar);
}

// The samples bracket the limit between the two kinds. Where the larger of the x and y shares is
// at most 0.69 the hit is a Face, and from 0.72 up it is an Edge, whatever the z share.
TEST_F(Objects, AWormholeJudgesFaceAndEdgeAlikeOnTablesOfAnyScale) {
    using enum WormholeObject::HitType;
    // Where the ball meets the frame, in shares of its half extent along its own axes.
    const std::pair<Vec3, WormholeObject::HitType> points[] = {
        {{0, 0, -1}, Face},           {{0.65f, 0.6f, -1}, Face},    {{0.69f, 0, 1}, Face},
        {{0.75f, 0, -1}, Edge},       {{-0.8f, -0.1f, 0.8f}, Edge}, {{0.72f, -0.72f, 0.72f}, Edge},
        {{-0.6f, 0.6f, -0.6f}, Face}, {{0, 1, 0.75f}, Edge},
    };
    // The uneven scale shows that shares are taken per axis. With (2, 0.5, 1) the half extents are
    // (1, 0.25, 0.5), so a share of 0.6 is 0.6 units along x but 0.15 along y.
    for (const Vec3& scale : {Vec3(1), Vec3(2), Vec3(0.5f), Vec3(2, 0.5f, 1)}) {
        Json table = TableTop(5, 1.4f);
        table["scl"] = {{"x", scale.x}, {"y", scale.y}, {"z", scale.z}};
        Start(Level({Stage({Piece(Wormhole), Piece(CanCylinder, -2)}, table)}));
        sim.RunSeconds(0.5);
        const auto& wormhole = dynamic_cast<WormholeObject&>(*Game().GetLiveObjects().at(0));
        const Vec3 halfExtent = wormhole.boxCollider->Size() * 0.5f * wormhole.Object().WorldScale();
        // An assertion, because the points below are built from this extent and would mean nothing
        // if it were wrong.
        ASSERT_EQ(halfExtent, scale * 0.5f);
        for (const auto& [share, hit] : points) {
            // The share is scaled in the box's own axes first, then rotated, then moved. Rotating
            // before scaling would apply the extents to the wrong axes.
            const Vec3 point = wormhole.rb->Position() + wormhole.rb->Rotation() * (share * halfExtent);
            EXPECT_EQ(wormhole.CalculateHitType(point), hit)
                << "scale " << scale.x << ", " << scale.y << ", " << scale.z << " at " << share.x << ", "
                << share.y << ", " << share.z;
        }
    }
}

TEST_F(Objects, TntChainsAndTakesWhatIsWithinReachOnce) {
    // The blast travels from x = -2 over -1 to 0, and from there reaches the stone at 1.75. The
    // can two rows up (index 7) and the Tnt at 3 (index 8) are out of reach, and index 9 is the
    // stone that Place adds.
    const auto all =
        Place({Piece(Tnt, -2), Piece(Tnt, -1), Piece(Tnt, 0), Piece(JamJarBlue, -1, 1), Piece(Wormhole, -3),
               Piece(StoneSquare, 1.75f), Piece(CanSquare, -2, 1), Piece(CanSquare, -2, 2), Piece(Tnt, 3)});
    // No frame runs between the hits and the checks, so the whole chain has to be done when the
    // first call returns. The second hit must change nothing.
    Hit(*all[0], 1);
    Hit(*all[0], 1);
    EXPECT_THAT(Game().GetLiveObjects(), testing::ElementsAre(all[7], all[8], all[9]));
    // One burst for each of the seven pieces that went, indices 0 to 6, though several lay within
    // reach of more than one Tnt.
    EXPECT_EQ(DebrisCount(), 7);
}

TEST_F(Objects, EveryKindLeavesPlayOnTheGroundHoweverItIsFlung) {
    const Vec3 throws[] = {{0, 3, 90}, {0, 3, -90}, {180, 60, 0}, {-150, 150, 0}, {0, 20, -4}, {0, -90, 0}};
    std::vector<Json> pieces;
    // Takes the kinds from the category map, so a kind added there is tested too. The pieces are
    // listed 2 units apart in height to keep them from overlapping at the start.
    for (const auto& [category, types] : ObjectCategoryMap::Map())
        for (const ObjectType type : types)
            pieces.push_back(Piece(type, 0, 2.0f * static_cast<float>(pieces.size())));
    for (const Vec3& velocity : throws) {
        const auto all = Place(pieces);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Spreads the pieces in a row, 4 units apart from x = -36, so that they fly side by
            // side instead of from one stack.
            all[i]->rb->SetPosition({4.0f * static_cast<float>(i) - 36, 5, -5});
            all[i]->rb->SetVelocity(velocity);
        }
        EXPECT_TRUE(sim.RunUntil([] { return ObjectCount() == 1; }, 12))
            << velocity.x << " " << velocity.y << " " << velocity.z;
    }
}

TEST_F(Objects, ThrownOverTheFieldsWallsTheyStillLeavePlay) {
    Start(Level({TwoCans()}));
    // This level is started without Place, so it has no extra stone: the one object left at the
    // end is the can that was not thrown.
    Game().GetLiveObjects()[0]->rb->SetVelocity({100, 400, 0});
    EXPECT_TRUE(sim.RunUntil([] { return ObjectCount() == 1; }, 10));
}

TEST_F(Objects, AreDampenedOnceAndOnlyAlongZ) {
    const auto can = Place({Piece(CanCylinder)})[0];
    // Without gravity, damping is what remains to change the velocity, so the y component can be
    // expected to stay 0.
    can->rb->SetUseGravity(false);
    // The same throw twice: the first time z drops from 50 to 15, the second time it stays 50
    // because the can has had its damping. The x speed of 2 is kept both times.
    for (const float speed : {15.0f, 50.0f}) {
        can->rb->SetPosition({0, 6, 0});
        can->rb->SetVelocity({2, 0, 50});
        sim.RunSeconds(0.4);
        EXPECT_LT(glm::distance(can->rb->Velocity(), {2, 0, speed}), 1e-3f);
    }
}

TEST_F(Objects, IceSlidesFartherThanTheRest) {
    const auto all = Place({Piece(IceSquare, -6, 0, -1), Piece(StoneSquare, -6, 0, 1)});
    for (const auto& object : {all[0], all[1]}) object->rb->SetVelocity({6, 0, 0});
    sim.RunSeconds(0.3);
    EXPECT_TRUE(all[0]->HasSignificantMovement());
    sim.RunSeconds(2);
    // Stopping distance under friction is v² / (2 · g · μ). From a speed of 6 that is 36 / 13,
    // about 2.77, for ice and 36 / 24 = 1.5 for stone; adding 6 takes away the starting x of -6.
    EXPECT_NEAR(all[0]->rb->Position().x + 6, 36 / (2 * 20 * 0.325f), 0.2f);
    EXPECT_NEAR(all[1]->rb->Position().x + 6, 36 / (2 * 20 * 0.6f), 0.2f);
    EXPECT_FALSE(all[0]->HasSignificantMovement());
}

TEST_F(Objects, ADiscIsAsWideAndHeavyAsItsRecordSaysAndExportsIt) {
    Json record = Piece(Disc, 1, -0.375f, 0.25f);
    record["diameter"] = 2.5;
    Json table = TableTop();
    // A quarter turn about y. The export is expected to be relative to the table, so this turn
    // must not show up in the position or rotation checked below.
    table["rot"] = {{"y", std::sqrt(0.5)}, {"w", std::sqrt(0.5)}};
    Start(Level({Stage({record}, table)}));
    sim.RunSeconds(1);
    const auto disc = Game().GetLiveObjects()[0];
    EXPECT_EQ(disc->rb->Mass(), 2.5f);
    EXPECT_LT(glm::distance(disc->GetCollider()->WorldBounds().Size(), {2.5f, 0.25f, 2.5f}), 0.01f);

    const LevelObjectData exported = disc->GetDataForLevel();
    EXPECT_EQ(exported.ExtraFloat("diameter"), 2.5f);
    // A height of 0.125 is half the disc's thickness of 0.25, so the disc lies flat on the table.
    EXPECT_LT(glm::distance(Vec3(exported.pos.x, exported.pos.y, exported.pos.z), {1, 0.125f, 0.25f}), 0.01f);
    EXPECT_NEAR(exported.rot.w, 1, 1e-3f);
}

TEST_F(Objects, TheContactGraphFollowsWhatTouches) {
    const auto all =
        Place({Piece(CanSquare), Piece(CanSquare, 0, 1), Piece(CanSquare, 0, 2), Piece(CanSquare, 3)});
    // Gives the size of the cluster reached from a node through nodes of one type, the start
    // included if it is of that type.
    const auto connected = [](ContactNode* start, ContactNodeType type) {
        ContactCluster cluster;
        ContactQueue queue;
        ContactGraph::CollectConnected(start, cluster, queue, ContactNodeTypeExtensions::ToMask(type));
        return cluster.size();
    };
    const Table& table = *Game().GetTables()[0];
    sim.RunSeconds(2);
    // The table itself, the four cans and the stone that Place adds.
    EXPECT_EQ(table.GetContactCluster().size(), 6u);
    EXPECT_EQ(connected(all[0]->GetContactNode(), ContactNodeType::Object), 3u);
    // The mask applies to the start as well: a table is no Object, so nothing is collected
    // although cans stand on it.
    EXPECT_EQ(connected(table.GetContactNode(), ContactNodeType::Object), 0u);

    // Taking out the middle can cuts the column in two. Six frames are too few for the top can to
    // fall onto the bottom one, so the bottom can is connected to nothing but itself.
    all[1]->DestroyObject();
    all[3]->rb->SetVelocity({0, 10, 0});
    sim.RunFrames(6);
    EXPECT_EQ(connected(all[0]->GetContactNode(), ContactNodeType::Object), 1u);
    EXPECT_EQ(all[3]->TouchingTable(), nullptr);
    sim.RunSeconds(2);
    EXPECT_EQ(all[2]->TouchingTable(), &table);
}

TEST_F(Objects, GetManyIterationsForTwoSecondsAndThenFewer) {
    const auto all = Place({Piece(CanSquare), Piece(CanSquare, 3)});
    const int warm = all[0]->rb->SolverIterations();
    all[1]->DestroyObject();
    sim.RunSeconds(1.9);
    // The two readings lie on either side of two seconds: 1.9 leaves the count as it was, and 0.2
    // more must bring it down to a quarter or less.
    EXPECT_EQ(all[0]->rb->SolverIterations(), warm);
    sim.RunSeconds(0.2);
    EXPECT_LE(all[0]->rb->SolverIterations(), warm / 4);
}

}  // namespace
}  // namespace zb
