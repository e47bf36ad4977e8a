/*
 * Builds piles of boxes, cans and planks, and checks that they stand, ride on a moving table, fall
 * when they should, collapse the same way twice and stop fast shots. Builders pairs each pile with
 * a name for the failure messages, and DriftOver measures how far pieces stray as seen from the
 * table, so that one limit serves for still and moving tables. A pile has to be built after Reset,
 * which destroys the one before.
 */
#include "platform/core/random.h"
#include "platform/physics_fixture.h"

namespace zb {
namespace {

/// Moves a kinematic body along a path, and pushes its load by every change of speed as a level's table does.
class Mover final : public Component {
public:
    // Must be set before the first step, since OnStep calls it without a check.
    std::function<Vec3(float)> velocityAt;
    float degreesPerSecond = 0;
    std::vector<Handle<RigidBody>> load;

private:
    void OnStep() override {
        constexpr float Dt = Time::FixedDeltaTime;
        auto& body = Object().Get<RigidBody>();
        const Vec3 velocity = velocityAt(_time += Dt);
        // The load is pushed only in the step where the velocity changes. When 1.5 turns to -1.5,
        // each rider gets a change of -3 whatever its mass, and does not have to be dragged along
        // by friction.
        if (velocity != _velocity)
            for (const auto& rider : load) rider->AddForce(velocity - _velocity, ForceMode::VelocityChange);
        _velocity = velocity;
        body.MovePosition(body.Position() + velocity * Dt);
        // The turning is not passed on to the load, which has to follow it through its contacts.
        body.MoveRotation(body.Rotation() * AngleAxis(degreesPerSecond * Dt, axis::Up));
    }

    float _time = 0;
    Vec3 _velocity{0};
};

class Piles : public PhysicsTest {
protected:
    using Pile = std::vector<Handle<RigidBody>>;

    Pile Pyramid(int rows, bool cans) {
        Pile pile;
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < rows - row; ++i) {
                // Centres each row over the one below: with 7 rows the first runs from x = -3 to
                // 3, the second from -2.5 to 2.5. The top piece is added last, so back() is the
                // top.
                const Vec3 place(i - (rows - row - 1) / 2.0, row + 0.5, 0);
                pile.emplace_back(cans ? Can(place) : Box(place));
            }
        }
        return pile;
    }

    Pile Column() {
        Pile pile;
        // Ten cans with centres from 0.5 to 9.5; front() is the lowest and back() the highest.
        for (float y = 0.5f; y < 10; ++y) pile.emplace_back(Can({0, y, 0}));
        return pile;
    }

    Pile PlanksOnCans() {
        Pile pile;
        for (const float y : {0.5f, 2.5f, 4.5f}) {
            for (const float x : {-2.0f, 0.0f, 2.0f}) pile.emplace_back(Can({x, y, 0}));
            // Each plank lies right on its three cans and carries the next three: cans at 0.5,
            // plank at 1.5, cans at 2.5.
            pile.emplace_back(Box({0, y + 1, 0}, {5, 1, 1}))->SetMass(12);
        }
        return pile;
    }

    /// Cones on the table and on a box, and two lying cans on top of each other between posts.
    Pile Oddments() {
        Pile pile{Add<ConeCollider>("Cone", {-4, 0.5f, 0}), Box({-2, 0.5f, 0}),
                  Add<ConeCollider>("Cone", {-2, 1.5f, 0})};
        for (const float y : {0.5f, 1.5f}) {
            // The turn about z lays the can along x, so it could roll along z. The posts at z = -1
            // and 1 are one unit wide and just touch its sides at -0.5 and 0.5.
            pile.emplace_back(Add<CylinderCollider>("Log", {2, y, 0}, 0.5f, 3.0f))
                ->SetRotation(Euler(0, 0, 90));
            for (const float z : {-1.0f, 1.0f}) pile.emplace_back(Box({2, y, z}))->SetMass(4);
        }
        return pile;
    }

    // Returns functions and not piles, since a pile may be made only after the Reset for its own
    // case.
    std::vector<std::pair<const char*, std::function<Pile()>>> Builders() {
        return {{"box pyramid", [this] { return Pyramid(10, false); }},
                {"can pyramid", [this] { return Pyramid(7, true); }},
                {"can column", [this] { return Column(); }},
                {"planks on cans", [this] { return PlanksOnCans(); }},
                {"oddments", [this] { return Oddments(); }}};
    }

    /// The farthest that any piece gets from its place on the table.
    float DriftOver(const Pile& pile, int seconds) {
        const auto placeOf = [&](const auto& body) {
            // The conjugate of a unit quaternion is its inverse, so this takes away the table's
            // movement and turning and leaves the place in the table's own frame.
            return glm::conjugate(table->Rotation()) * (body->Position() - table->Position());
        };
        std::vector<Vec3> places;
        for (const auto& body : pile) places.push_back(placeOf(body));
        float drift = 0;
        // Looks ten times a second and keeps the greatest distance, so a piece that strays and
        // comes back still counts.
        for (int look = 0; look < seconds * 10; ++look) {
            sim.RunSeconds(0.1);
            for (std::size_t i = 0; i < pile.size(); ++i)
                drift = std::max(drift, glm::distance(placeOf(pile[i]), places[i]));
        }
        return drift;
    }
};

TEST_F(Piles, StandStillAndFallAsleep) {
    for (const auto& [name, build] : Builders()) {
        Reset();
        const Pile pile = build();
        EXPECT_LT(DriftOver(pile, 10), 0.05f) << name;
        EXPECT_TRUE(pile.back()->IsSleeping()) << name;
    }
}

TEST_F(Piles, RideSlidingLiftingAndTurningTables) {
    const auto shuttle = [](Vec3 velocity) {
        return [=](float time) {
            // At rest for half a second so that the pile can settle, then forward until 2 seconds,
            // back until 4, forward until 6 and so on.
            return time < 0.5f ? Vec3(0) : static_cast<int>(time / 2) % 2 ? -velocity : velocity;
        };
    };
    const std::tuple<const char*, Vec3, float> rides[] = {
        {"sliding", {1.5f, 0, 0}, 0}, {"lifting", {0, 1.5f, 0}, 0}, {"turning", Vec3(0), 30}};
    for (const auto& [ride, velocity, degreesPerSecond] : rides) {
        for (const auto& [name, build] : Builders()) {
            Reset();
            // Reset has replaced the table, so the new one needs its own Mover, set up fully
            // before a step runs.
            auto& mover = table->Object().Add<Mover>();
            mover.velocityAt = shuttle(velocity);
            mover.degreesPerSecond = degreesPerSecond;
            mover.load = build();
            EXPECT_LT(DriftOver(mover.load, 10), 0.05f) << name << ", " << ride;
        }
    }
}

TEST_F(Piles, APieceThatIsHitComesFreeOfATurningTable) {
    auto& mover = table->Object().Add<Mover>();
    mover.velocityAt = [](float) { return Vec3(0); };
    mover.degreesPerSecond = 30;
    RigidBody& can = Can({2, 0.5f, 0});
    sim.RunSeconds(1);
    // Aims at where the can is now, since a second of turning has carried it about 30 degrees
    // round the table.
    Shoot(can.Position() - axis::Forward * 3.0f, axis::Forward * 90.0f);
    sim.RunSeconds(1);
    EXPECT_GT(can.Position().z, 30);
}

TEST_F(Piles, ASleepingOneFallsWhenItsSupportIsDestroyed) {
    const Pile pile = Column();
    sim.RunSeconds(5);
    ASSERT_TRUE(pile.back()->IsSleeping());
    pile.front()->Object().Destroy();
    sim.RunSeconds(1);
    // The top can starts at 9.5 and sinks by one can to about 8.5. Had it stayed asleep, it would
    // still hang at 9.5.
    EXPECT_LT(pile.back()->Position().y, 8.6f);
}

TEST_F(Piles, ACollapseRepeatsBitForBit) {
    const auto collapse = [&] {
        Reset();
        // The same seed gives the same shot each time, and stepping the physics directly keeps
        // frame timing out of it.
        RandomStream chance(7);
        const Pile pile = Pyramid(7, true);
        Shoot(chance.Range({-1, 1, -4}, {1, 2, -3}), {0, 0, 90});
        for (int step = 0; step < 150; ++step) Physics::Simulate();
        std::vector<Vec3> places;
        for (const auto& body : pile) places.push_back(body->Position());
        return places;
    };
    const auto first = collapse();
    // The top can starts at 6.5, so this makes sure that the pile did collapse. The comparison
    // after it is exact, with no tolerance.
    EXPECT_LT(first.back().y, 5);
    EXPECT_EQ(collapse(), first);
}

TEST_F(Piles, NoShotPassesThroughAnything) {
    using Make = std::function<RigidBody&(const Vec3&)>;
    const Make can = [&](const Vec3& at) -> RigidBody& { return Can(at); };
    const Make disc = [&](const Vec3& at) -> RigidBody& {
        return Add<CylinderCollider>("Disc", at, 1.0f, 0.25f);
    };
    const Make bar = [&](const Vec3& at) -> RigidBody& {
        RigidBody& body = Box(at, {4.5f, 0.87f, 0.5f});
        body.SetKinematic(true);
        return body;
    };
    // Looks up the table at each call, because Reset makes a new one for every shot.
    const Make tableTop = [&](const Vec3&) -> RigidBody& { return *table; };
    const std::pair<const char*, Make> targets[] = {
        {"can", can}, {"disc", disc}, {"bar", bar}, {"table", tableTop}};
    RandomStream chance(1);
    for (const auto& [name, make] : targets) {
        int passed = 0;
        for (int shot = 0; shot < 1000; ++shot) {
            Reset();
            // High above the table, so that a shot from any direction meets nothing but its
            // target; the table itself ignores this place.
            RigidBody& target = make({0, 30, 0});
            target.SetUseGravity(false);
            const Vec3 aim = target.Object().Get<Collider>().WorldBounds().Center() +
                             chance.Range(Vec3(-0.1f), Vec3(0.1f));
            const Vec3 direction = chance.OnUnitSphere();
            RigidBody& ball = Shoot(aim - direction * chance.Range(10, 12), direction * 90.0f);
            ball.SetUseGravity(false);
            const auto& contacts = ball.Object().Add<ContactLog>();
            // With steps of 0.02 seconds the ball covers 1.8 units in each, more than the can's
            // width, and 18 in all, which takes it well past an aim at most 12 away.
            for (int step = 0; step < 10; ++step) Physics::Simulate();
            // A graze is reported and bends the path; only what goes through keeps all its velocity.
            passed += contacts.lines.empty() || glm::distance(ball.Velocity(), direction * 90.0f) < 0.5f;
        }
        EXPECT_EQ(passed, 0) << name;
    }
}

}  // namespace
}  // namespace zb
