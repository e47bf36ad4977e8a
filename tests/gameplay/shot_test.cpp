/*
 * Follows a ball from the aiming arithmetic through its flight and hit to its return. The Shot
 * tests lay out a small stage with StartWith, launch with Fire and then watch the ball's state and
 * speed or the number of objects left. The top of the table lies at height 2 and pieces are one
 * unit high, which is where most aim points come from. Some tests move the ball by hand after
 * launch to reach an exact contact.
 */
#include "gameplay/ball.h"
#include "gameplay/cannon.h"
#include "gameplay/level_fixture.h"
#include "gameplay/world/base_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"

namespace zb {
namespace {

using namespace level_json;
using enum ObjectType;

TEST(Ballistics, BothArcsPassThroughTheTarget) {
    const Vec3 from{0, 1, -20}, to{4, 7, 10};
    constexpr float Speed = 40;
    for (const bool highArc : {false, true}) {
        // The result is a direction, hence the multiplication by the speed.
        const Vec3 velocity = Cannon::TryCalculateBallisticVelocity(from, to, Speed, highArc).value() * Speed;
        // Level speed does not change in flight, so the z axis gives the time, and the full
        // formula must then land on the target in x and y too.
        const float time = (to.z - from.z) / velocity.z;
        EXPECT_LT(glm::distance(from + velocity * time + Physics::Gravity * (time * time / 2), to), 0.01f);
        EXPECT_EQ(velocity.y > velocity.z, highArc);
    }
    // There is no arc when the speed is too low to reach the target, nor when the target is
    // straight overhead.
    EXPECT_FALSE(Cannon::TryCalculateBallisticVelocity(from, to, 10));
    EXPECT_FALSE(Cannon::TryCalculateBallisticVelocity(from, from + axis::Up, Speed));
}

class Shot : public LevelFixture {
protected:
    /// A far can keeps the level from ending.
    void StartWith(std::vector<Json> objects, float depth = 1.4f) {
        // Added last, so it also comes last among the live objects: after three cans it is
        // objects[3].
        objects.push_back(Piece(CanCylinder, -4));
        Start(Level({Stage(std::move(objects), TableTop(9, depth))}, 20));
        // Lets the pieces settle before the first shot.
        sim.RunSeconds(0.5);
    }
    // Returns the first live ball, so an earlier ball must be gone for this to be the new one. If
    // none was launched, at(0) throws.
    Ball& Fire(const Vec3& target) {
        TapAt(target);
        sim.RunUntil([] { return !Game().GetLiveBalls().empty(); }, 0.1);
        return *Game().GetLiveBalls().at(0);
    }
    bool BallsReturn(double seconds) {
        return sim.RunUntil([] { return Game().GetLiveBalls().empty(); }, seconds);
    }
    static float Speed(const Ball& ball) { return glm::length(ball.rb->Velocity()); }
};

TEST_F(Shot, TheBallSlowsToItsHitSpeedAndTheRestOfThePileFeelsTheBoom) {
    StartWith({Piece(CanSquare), Piece(CanSquare, 0, 1), Piece(CanSquare, 0, 2)});
    const auto objects = Game().GetLiveObjects();
    // The middle of the top can's front: two cans above the table at 2, plus half a can.
    const Ball& ball = Fire({0, 4.5f, -0.5f});
    EXPECT_NEAR(Speed(ball), 180, 1);
    ASSERT_TRUE(sim.RunUntil([&] { return ball.State() == BallState::HitObject; }, 0.2));
    EXPECT_TRUE(sim.RunUntil([&] { return objects[0]->rb->Velocity().z > 0.1f; }, 0.05));
    sim.RunFrames(3);

    // The speed at which ball and can would move on together, the can having a mass of 1.
    const float shared = Ball::BallHitSpeed * Cannon::BallMass / (Cannon::BallMass + 1);
    EXPECT_NEAR(glm::length(objects[2]->rb->Velocity()), shared, 10);
    EXPECT_FALSE(objects[3]->HasSignificantMovement()) << "it touches the pile only through the table";
}

TEST_F(Shot, AimedAtTheFootOfACanItGlancesOffTheTablesEdgeAndStillHits) {
    StartWith({Piece(CanCylinder)});
    Fire({0, 2.2f, -0.5f});
    EXPECT_TRUE(sim.RunUntil([] { return ObjectCount() == 1; }, 3));
}

TEST_F(Shot, AJarCostsTheBallHalfItsSpeedOnceAndDoesNotStopIt) {
    StartWith({Piece(JamJarBlue, 0, 0, 0, 2)});
    const Ball& ball = Fire({0, 3, -0.5f});
    ASSERT_TRUE(sim.RunUntil([] { return ObjectCount() == 1; }, 0.3));
    // Further frames give a second halving the chance to show, as it would leave about 22.5.
    sim.RunFrames(6);
    EXPECT_NEAR(Speed(ball), 45, 1);
}

TEST_F(Shot, ABallThatRollsIntoAJarBreaksItOnlyAboveTheThreshold) {
    for (const auto& [speed, breaks] : {std::pair{16.0f, false}, {20.0f, true}}) {
        StartWith({Piece(JamJarRed)});
        // Once it has touched something a ball is no longer sped up to its hit speed on its way in.
        Ball& ball = Fire({3, 2, 0});
        ASSERT_TRUE(sim.RunUntil([&] { return ball.State() != BallState::Shot; }, 1));
        // Puts the ball's surface at z = -0.6, just short of the jar's front, so it arrives at the
        // speed set below.
        ball.rb->SetPosition({0, 2.5f, -0.6f - ball.ballCollider->Radius()});
        ball.rb->SetVelocity({0, 0, speed});
        // Spin left from the first contact would otherwise change how the ball rolls in.
        ball.rb->SetAngularVelocity(Vec3(0));
        sim.RunSeconds(0.1);
        // The far can is always counted, so 1 means that the jar broke.
        EXPECT_EQ(ObjectCount(), breaks ? 1 : 2) << speed;
    }
}

TEST_F(Shot, AWormholeSwallowsOnItsFaceAndTheBallReturnsOnce) {
    StartWith({Piece(Wormhole)});
    Fire({0, 2.55f, -0.5f});
    EXPECT_TRUE(BallsReturn(0.3));
    sim.RunSeconds(0.5);
    EXPECT_EQ(ObjectCount(), 1);

    // A ball that had been queued twice would be launched twice here.
    for (int shot = 0; shot < 7; ++shot) Miss();
    sim.RunFrames(4);
    EXPECT_EQ(Game().GetLiveBalls().size(), 7u);
    EXPECT_EQ(Scenes::FindAll<Ball>().size(), 7u);
}

TEST_F(Shot, AWormholesCornerOnlyDeflects) {
    StartWith({Piece(Wormhole)});
    // The block's corner is at (0.5, 3), so the ball's centre passes outside it and only its rim
    // touches.
    const Ball& ball = Fire({0.62f, 3.1f, -0.5f});
    sim.RunSeconds(0.25);
    EXPECT_EQ(ball.State(), BallState::HitObject);
    EXPECT_EQ(Game().GetLiveBalls().size(), 1u);
}

TEST_F(Shot, AWormholeOnAScaledTableSwallowsOnItsFaceAndDeflectsAtItsCorner) {
    struct Case {
        float scale;
        Vec2 aim;  // On its front, in shares of the half extent.
        bool swallows;
    };
    for (const auto& [scale, aim, swallows] : {Case{2, {0, 0.1f}, true},
                                               {2, {0.55f, 0}, true},
                                               {2, {0.9f, 0.9f}, false},
                                               {2, {1.1f, 1.1f}, false},
                                               Case{0.5f, {0, -0.5f}, true},
                                               {0.5f, {0.4f, -0.5f}, true},
                                               {0.5f, {1.3f, 1.3f}, false},
                                               {0.5f, {2, 2}, false}}) {
        // Widths and positions are divided by the scale, so the table stays 9 wide and the far can
        // at -4 in the world.
        Json table = TableTop(9 / scale, 1.4f);
        table["scl"] = {{"x", scale}, {"y", scale}, {"z", scale}};
        Start(Level({Stage({Piece(Wormhole), Piece(CanCylinder, -4 / scale)}, table)}, 20));
        sim.RunSeconds(0.5);
        const float half = scale / 2;
        // At scale 2 the half extent is 1, so the aim {0.55, 0} becomes (0.55, 3, -1). At scale
        // 0.5 the aim {0.4, -0.5} becomes (0.1, 2.125, -0.25).
        Fire(Vec3(aim * half, -half) + Vec3(0, 2 + half, 0));
        sim.RunSeconds(0.25);
        EXPECT_EQ(Game().GetLiveBalls().empty(), swallows) << scale << " at " << aim.x << ", " << aim.y;
    }
}

TEST_F(Shot, EveryBallComesBackWhereverItWent) {
    StartWith({Piece(StoneSquare, 0, 0, 0, 5)}, 6);
    for (const Vec3& target : {Vec3(0, 4, -0.5f), {5, 11, 0}, {-5, 2, 0}, {2, 1.9f, 0}, {2, 3, 0}}) {
        Fire(target);
        // Waiting for each return also keeps Fire's rule that no earlier ball is live.
        EXPECT_TRUE(BallsReturn(15)) << target.x << ", " << target.y;
    }
}

TEST_F(Shot, ABallThatRidesOnATableIsAtRestAndFades) {
    Json table = TableTop(6, 3);
    // At speed 4 the table covers less than 10 units during the test, so it does not reach an end
    // and turn round.
    table.update({{"movH", true}, {"movHMin", -30}, {"movHMax", 30}, {"movSpdH", 4}});
    Start(Level({Stage({Piece(CanSquare, -2)}, table)}));
    sim.RunSeconds(0.6);
    const Ball& ball = Fire({4, 9, 0});
    // The can's centre is 0.5 above the table, so an offset of radius - 0.51 sinks the ball 0.01
    // into the surface and ensures contact.
    ball.rb->SetPosition(Game().GetLiveObjects()[0]->rb->Position() +
                         Vec3(2, ball.ballCollider->Radius() - 0.51f, 0));
    ball.rb->SetVelocity(Vec3(0));
    sim.RunFrames(2);
    // The table's own speed. The ball moves through the world but not against the table, and must
    // count as at rest.
    ball.rb->SetVelocity({-4, 0, 0});
    ball.rb->SetAngularVelocity(Vec3(0));
    sim.RunSeconds(0.7);
    EXPECT_FALSE(ball.HasSignificantMovement());
    EXPECT_TRUE(BallsReturn(0.7));
}

}  // namespace
}  // namespace zb
