/*
 * Checks velocities, contacts and queries of the physics world against numbers worked out by hand.
 * The three groups are the same fixture under different names, so each test begins with a new
 * table, and those that loop over cases call Reset for each. Where a single step matters, a test
 * calls Physics::Simulate itself; elsewhere it lets sim run frames or seconds. Contact notices are
 * read from a ContactLog on one or both of the bodies.
 */
#include <gmock/gmock.h>

#include "platform/physics_fixture.h"

namespace zb {
namespace {

using testing::ElementsAre;
using Bodies = PhysicsTest;
using Contacts = PhysicsTest;
using Queries = PhysicsTest;

TEST_F(Bodies, ForcesAndDragChangeTheVelocityByTheirMode) {
    // Speeds after one step of 0.02 seconds with a push of 10 on a mass of 2: 10 / 2 * 0.02 = 0.1,
    // 10 * 0.02 = 0.2, 10 / 2 = 5, and 10 as it is.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Reset();
        RigidBody& body = Box({0, 9, 0});
        body.SetMass(2);
        body.SetUseGravity(false);
        body.AddForce({10, 0, 0}, mode);
        Physics::Simulate();
        // Drag comes in for the second step alone and leaves 1 - 0.5 * 0.02 = 0.99 of the speed. A
        // force that lasted beyond its own step would show here too.
        body.SetDrag(0.5f);
        Physics::Simulate();
        EXPECT_LT(glm::distance(body.Velocity(), {speed * 0.99f, 0, 0}), 1e-5f);
    }
}

TEST_F(Bodies, AreDrawnBetweenStepsAndTeleportWithTheirObject) {
    RigidBody& body = Shoot({0, 9, 0}, {6, 0, 0});
    body.SetUseGravity(false);
    sim.RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Object().Position().x;
        sim.RunFrames();
        // A speed of 6 gives 0.1 in a frame of 1/60 second. Physics steps are 0.02 seconds long,
        // so without drawing between them the ball would stand still in some frames and jump by
        // 0.12 in others.
        EXPECT_NEAR(body.Object().Position().x - before, 0.1f, 1e-3f);
    }
    body.Object().SetPosition({-50, 9, 0});
    sim.RunSeconds(1);
    // The body has taken over the place set on its object and flown on at its old speed: -50 + 6 =
    // -44.
    EXPECT_NEAR(body.Position().x, -44, 0.2f);
}

TEST_F(Bodies, FrozenOnesFollowTheirParentAndSimulatedOnesDoNot) {
    RigidBody& box = Box({2, 0.5f, 0});
    box.SetDetectCollisions(false);
    box.SetKinematic(true);
    root->SetLocalScale(0.02f);
    sim.RunFrames(5);
    // The box is kinematic without collisions here, so it follows its parent's scale: 2 * 0.02 =
    // 0.04.
    EXPECT_NEAR(box.Position().x, 0.04f, 1e-5f);

    root->SetLocalScale(1);
    box.SetDetectCollisions(true);
    box.SetKinematic(false);
    sim.RunSeconds(1);
    root->SetPosition({1, 0, 0});
    sim.RunSeconds(1);
    // The simulated box stays in its place in the world while the kinematic table moves by 1 under
    // it. The table then spans -5 to 7, so the box is still supported.
    EXPECT_LT(glm::distance(box.Object().Position(), {2, 0.5f, 0}), 0.01f);
    EXPECT_EQ(table->Position().x, 1);
}

TEST_F(Bodies, FrictionsCombineAsTheMaterialsSay) {
    // The table's own friction must be 0.6 for the first case, as (0.1 + 0.6) / 2 = 0.35.
    const std::pair<FrictionCombine, float> cases[] = {{FrictionCombine::Average, 0.35f},
                                                       {FrictionCombine::Minimum, 0.1f}};
    for (const auto& [combine, friction] : cases) {
        Reset();
        RigidBody& box = Box({-5, 0.5f, 0});
        box.Object().Get<Collider>().SetMaterial({.dynamicFriction = 0.1f, .frictionCombine = combine});
        box.SetVelocity({5, 0, 0});
        sim.RunSeconds(0.5);
        // Gravity is 20, so friction takes 20 times its value from the speed each second: after
        // half a second 5 - 3.5 = 1.5 for the average and 5 - 1 = 4 for the minimum.
        EXPECT_NEAR(box.Velocity().x, 5 - friction * 20 * 0.5f, 0.2f);
    }
}

TEST_F(Bodies, AHitPassesAlongARowAsFarAsTheVelocityIterationsTakeIt) {
    struct Case {
        int iterations, velocityIterations;
        float least, most;
    };
    for (const auto& [iterations, velocityIterations, least, most] :
         {Case{30, 3, 0, 0.3f}, {3, 30, 0.8f, 1}}) {
        Reset();
        std::vector<Handle<RigidBody>> row;
        const auto add = [&](RigidBody& body) {
            body.SetUseGravity(false);
            body.SetSolverIterations(iterations);
            body.SetSolverVelocityIterations(velocityIterations);
            row.emplace_back(body);
        };
        // Eight boxes one unit wide at x = 2 to 9, each touching the next. The ball is added after
        // them, so row[7] is the last box.
        for (int i = 0; i < 8; ++i) add(Box({2.0f + static_cast<float>(i), 5, 0}));
        sim.RunFrames();
        add(Shoot({0.5f, 5, 0}, {10, 0, 0}));
        // Goes one step at a time and stops in the step of the hit, before later steps can pass
        // the speed further along. The limit of 20 ends the loop if the ball never arrives.
        for (int step = 0; step < 20 && row.front()->Velocity().x == 0; ++step) Physics::Simulate();
        // In the step of the hit, the last box gets this share of the first one's speed.
        const float share = row[7]->Velocity().x / row.front()->Velocity().x;
        EXPECT_GE(share, least) << velocityIterations;
        EXPECT_LE(share, most) << velocityIterations;
    }
}

TEST_F(Bodies, CapsulesAndHullsComeToRestOnTheirSurface) {
    const auto wedge = std::make_shared<const std::vector<Vec3>>(
        std::vector<Vec3>{{-1, -0.3f, -1}, {1, -0.3f, -1}, {1, -0.3f, 1}, {-1, -0.3f, 1}, {0, 0.5f, 0}});
    const RigidBody& hull = Add<MeshCollider>("Wedge", {-3, 1, 0}, wedge);
    const RigidBody& capsule = Add<CapsuleCollider>("Pill", {3, 1, 0}, 0.25f, 2.0f, 0);
    sim.RunSeconds(3);
    // The wedge's base lies 0.3 below its origin, and the pill lies on its side, its radius of
    // 0.25 above the table.
    EXPECT_NEAR(hull.Position().y, 0.3f, 0.02f);
    EXPECT_NEAR(capsule.Position().y, 0.25f, 0.02f);
}

TEST_F(Contacts, BeginOnceLastThroughSleepAndEnd) {
    RigidBody& box = Box({0, 1, 0});
    const auto& contacts = box.Object().Add<ContactLog>();
    const auto& tableContacts = table->Object().Add<ContactLog>();
    Shoot({50, 0, 0}, Vec3(0));  // Falls on and on, so the world never rests.
    sim.RunSeconds(3);
    ASSERT_TRUE(box.IsSleeping());
    // Falling asleep must not end the contact, nor may it begin a second time.
    EXPECT_THAT(contacts.lines, ElementsAre("begin Table"));
    EXPECT_GT(contacts.stays, 10);

    box.Object().SetActive(false);
    sim.RunFrames(2);
    // Read from the table's side, since the box that was switched off is the other party to the
    // contact.
    EXPECT_THAT(tableContacts.lines, ElementsAre("begin Box", "end Box"));
}

TEST_F(Contacts, AFastHitIsReportedOnTheSurfaceWithTheSpeedBeforeIt) {
    const RigidBody& can = Can({0, 0.5f, 0});
    sim.RunSeconds(1);
    const auto& contacts = Shoot({0, 0.55f, -4}, {0, 0, 90}).Object().Add<ContactLog>();
    sim.RunSeconds(0.1);
    ASSERT_FALSE(contacts.lines.empty());
    EXPECT_EQ(contacts.lines[0], "begin Can");
    // The can's side faces the ball at z = -0.5, though a step takes the ball 1.8 units at this
    // speed.
    EXPECT_LT(glm::distance(contacts.firstPoint, {0, 0.55f, -0.5f}), 0.1f);
    EXPECT_NEAR(contacts.firstRelativeVelocity.z, 90, 0.1f);
    // If ball and can went on together, masses of 1.5 and 1 would share the speed as 1.5 * 90 /
    // 2.5 = 54.
    EXPECT_NEAR(can.Velocity().z, 54, 7);
}

TEST_F(Contacts, TriggersReportWithoutStoppingAnythingAndLayersKeepThingsApart) {
    RigidBody& jar = Can({0, 0.5f, 0});
    SceneObject& sensor = jar.Object().CreateChild("Sensor");
    sensor.SetLocalPosition({3, 3, 0});
    sensor.Add<CylinderCollider>().SetTrigger(true);
    // The sensor is a child of the jar, so its trigger notices reach this log on the jar's body,
    // while the ball's log names the sensor itself.
    const auto& jarContacts = jar.Object().Add<ContactLog>();

    RigidBody& ball = Shoot({3, 6, 0}, Vec3(0));
    const auto& contacts = ball.Object().Add<ContactLog>();
    table->Object().SetLayer(LayerNamed("Table"));
    ball.Object().SetLayer(LayerNamed("Ghost"));
    Physics::SetLayersCollide(LayerNamed("Ghost"), LayerNamed("Table"), false);
    sim.RunSeconds(1);
    EXPECT_THAT(contacts.lines, ElementsAre("enter Sensor", "leave Sensor"));
    EXPECT_THAT(jarContacts.lines, ElementsAre("begin Table", "enter Ball", "leave Ball"));
    // One second of free fall under a gravity of 20: neither the trigger nor the table, whose
    // layer the ball ignores, has slowed it.
    EXPECT_NEAR(ball.Velocity().y, -20, 0.5f);
}

TEST_F(Contacts, AnythingMayBeTakenAwayInTheMiddleOfThem) {
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Get<Collider>().Destroy(); },
        [](SceneObject& object) { object.Get<RigidBody>().SetDetectCollisions(false); },
    };
    for (const auto& remove : removals) {
        Reset();
        SceneObject& bottom = Box({0, 0.5f, 0}).Object();
        const RigidBody& top = Box({0, 1.5f, 0});
        // The body is taken away while its own contact is being reported, and the query then uses
        // the world at once, in the middle of the notices.
        bottom.Add<ContactLog>().onBegin = [&] {
            remove(bottom);
            Physics::OverlapSphere(Vec3(0), 5);
        };
        sim.RunSeconds(2);
        // However the lower box was removed, the upper one sinks from 1.5 to rest on the table.
        EXPECT_NEAR(top.Position().y, 0.5f, 0.02f);
    }
}

TEST_F(Queries, SeeChangesAtOnceAndFindTheNearestFirst) {
    auto& far = Box({0, 5, 6}).Object().Get<BoxCollider>();
    auto& near = Can({0, 5, 3}).Object().Get<Collider>();
    auto& trigger = Add<SphereCollider>("Bubble", {0, 5, 1}).Object().Get<Collider>();
    trigger.SetTrigger(true);
    const Ray ray{{0, 5, 0}, axis::Forward};

    const auto hit = Physics::Raycast(ray, INFINITY);
    ASSERT_TRUE(hit);
    // The bubble at z = 1 is nearer, but a raycast passes over triggers unless told otherwise. The
    // can's side is at 3 - 0.5 = 2.5.
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->distance, 2.5f, 0.005f);
    EXPECT_NEAR(hit->normal.z, -1, 0.005f);
    EXPECT_FALSE(Physics::Raycast(ray, 2.4f));

    far.SetSize(Vec3(2));
    far.Object().SetLayer(LayerNamed("Far"));
    // No step has run since the change, yet the larger box is found with its face at 6 - 1 = 5.
    // The layer mask leaves out the can in front of it.
    EXPECT_NEAR(Physics::Raycast(ray, 10, LayerMask::Named({"Far"})).value().distance, 5, 0.005f);

    RaycastHit buffer[2];
    // The buffer holds two hits though three colliders are in the way, so the nearest two must be
    // kept. The sphere overlaps the bubble from the start, hence the distance 0, and meets the can
    // at 2.5 - 0.6 = 1.9.
    const auto hits = Physics::SphereCast(ray, 0.6f, 10, LayerMask::All(), Triggers::Include, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &trigger);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 1.9f, 0.005f);

    // The corner of the can's bounds is within reach, but its round side is not.
    EXPECT_THAT(Physics::OverlapSphere({1, 5, 2}, 0.8f), ElementsAre());
    // Unlike the casts, this does not list by distance: the far box comes before the can at the
    // sphere's centre.
    EXPECT_THAT(Physics::OverlapSphere({0, 5, 3}, 2.1f, LayerMask::All(), Triggers::Ignore),
                ElementsAre(&far, &near));
}

}  // namespace
}  // namespace zb
