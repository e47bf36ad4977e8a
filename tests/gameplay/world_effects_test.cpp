/*
 * Checks the effects played over a level and the single pieces of debris they throw. The first
 * test plays every kind of effect beside a resting pile, which must not stir, and waits for all of
 * them to vanish. The others build one piece with Crumb and follow its speed, size and colour
 * through its life.
 */
#include <set>

#include "gameplay/level_fixture.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/particle_controller.h"
#include "gameplay/world/particle_data.h"
#include "gameplay/world/particle_object.h"
#include "gameplay/world/particle_player.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collision.h"
#include "platform/storage/resources.h"
#include "scenes/world/effects/debris_meshes.h"

namespace zb {
namespace {

using namespace level_json;

class Effects : public LevelFixture {
protected:
    Effects() {
        Start(Level(
            {Stage({Piece(ObjectType::CanCylinder), Piece(ObjectType::CanCone, 0, 1)}, TableTop(16, 4))}));
    }

    static ParticleController& Controller() { return ServiceLocator::Get<ParticleController>(); }

    /// Debris of one piece, which starts above the table.
    static ParticleObject& Crumb(bool withCollider = true) {
        SceneObject& object = SceneObject::Create("Crumb");
        object.SetPosition({3, 3, 0});
        object.Add<MeshRenderer>(DebrisMesh(DebrisShape::Rock), Material::Make("lit"));
        object.Add<RigidBody>();
        if (withCollider) object.Add<SphereCollider>(0.1f);
        auto& debris = object.Add<ParticleObject>();
        // Comes after all components have been added, since it collects the bodies and renderers
        // that the tests read through rbs and meshRenderers.
        debris.GatherAndSaveRefs();
        return debris;
    }
};

TEST_F(Effects, EveryKindShowsSomethingLeavesThePileAloneAndClearsUp) {
    // The pile must be asleep first, so that a nudge from an effect can be noticed.
    sim.RunSeconds(2);
    const RigidBody& cone = *Game().GetLiveObjects()[1]->rb;
    const Vec3 place = cone.Position();
    std::set<ParticleType> kinds;
    for (const ParticleDataItem& item : Resources::Load<ParticleData>(ParticleData::ResourceName).items) {
        kinds.insert(item.type);
        Controller().PlayOnPosition(item.type, place);
        // Counted before any frame runs, so an effect must have particles from the moment it is
        // spawned.
        EXPECT_GT(Controller().Spawn(item.type)->systems.at(0)->ParticleCount(), 0);
    }
    // The set drops duplicates, so this counts distinct kinds, not rows.
    EXPECT_EQ(kinds.size(), 151u);
    sim.RunSeconds(1);
    EXPECT_TRUE(Controller().IsAnyParticleObjectAlive());
    EXPECT_TRUE(cone.IsSleeping());
    sim.RunSeconds(1);
    EXPECT_FALSE(Controller().IsAnyParticleObjectAlive());
    EXPECT_EQ(cone.Position(), place);

    // A kind without data is passed over with no error logged.
    Controller().PlayOnPosition(ParticleType(999), place);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Effects, APieceTakesOverLevelMotionBouncesAndIsDampedOnlyOnce) {
    // The handle turns false once the piece is destroyed, which the end of the test relies on.
    const Handle<ParticleObject> debris = Crumb();
    debris->lifetime = 1.5f;
    debris->bounce = 0.5f;
    debris->dampen = 0.2f;
    debris->velocityFromObjectMultiplier = 0.5f;
    debris->SetSpawnVelocity({4, -50, 0});
    debris->Play();
    const RigidBody& body = *debris->rbs[0];
    // Without friction only the piece's own damping can change its level speed.
    body.Object().Get<Collider>().SetMaterial(
        {.dynamicFriction = 0, .frictionCombine = FrictionCombine::Minimum});

    float fall = 0;
    for (int landing = 0; landing < 2; ++landing) {
        ASSERT_TRUE(sim.RunUntil([&] { return body.Velocity().y < -0.5f; }));
        // Records the fastest fall on the way down, until the piece is moving up again.
        ASSERT_TRUE(sim.RunUntil(
            [&] { return (fall = std::min(fall, body.Velocity().y)), body.Velocity().y > 0.5f; }));
        // A fall at 3 must bounce back at 0.5 * 3 - 0.4 = 1.1. The exchange clears the record for
        // the second landing.
        EXPECT_NEAR(body.Velocity().y, -0.5f * std::exchange(fall, 0) - 0.4f, 0.05f);
        // Half of the 4 given at the start is 2, and damping by 0.2 leaves 1.6. Damping again on
        // the second landing would leave 1.28.
        EXPECT_NEAR(body.Velocity().x, 1.6f, 0.01f);
    }
    // Stops at 1.45 of the 1.5 seconds of life, then steps past the end.
    sim.RunSeconds(1.45 - debris->GetPassedTime());
    EXPECT_TRUE(debris);
    sim.RunSeconds(0.1);
    EXPECT_FALSE(debris);
}

TEST_F(Effects, APieceWithoutAColliderIsReportedAndStillFliesAndFades) {
    ParticleObject& debris = Crumb(false);
    debris.colorOverLifetime = Gradient::FadeOut(0);
    debris.sizeOverLifetimeY = Curve::Linear(0, 1, 1, 0);
    debris.Play();
    sim.RunSeconds(0.5);
    EXPECT_EQ(log.Count(LogLevel::Error, "Collider is null"), 1);
    // It started at 3, and without a collider the table's top at 2 does not hold it.
    EXPECT_LT(debris.Object().Position().y, 1);
    // Size and opacity both run evenly from 1 to 0, so both are at half here.
    EXPECT_NEAR(debris.Object().LocalScale().y, 0.5f, 0.03f);
    EXPECT_NEAR(debris.meshRenderers[0]->OwnMaterial()->GetColor("_Color").a, 0.5f, 0.03f);
}

}  // namespace
}  // namespace zb
