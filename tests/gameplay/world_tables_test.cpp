/*
 * Checks the lookup tables for masses and debris effects by calling them directly, with no level
 * or simulation running. Masses depend on kind and size, effects on kind, size and, for jars, the
 * cause of the break.
 */
#include <gtest/gtest.h>

#include "gameplay/world/breakable_object.h"
#include "gameplay/world/object_mass_maps.h"
#include "gameplay/world/object_particle_maps.h"

namespace zb {
namespace {

using enum ObjectType;

TEST(Masses, GoBySizeIndexThenByTheKindsOneRowThenAreOne) {
    // StoneSquare changes with its size, from 6 at 2.5 to 10 at 3.5. Tnt comes out at 1.
    const std::tuple<ObjectType, float, float> cases[] = {{StoneSquare, 2.5f, 6},
                                                          {StoneSquare, 3.5f, 10},
                                                          {CanCone, 4, 0.75f},
                                                          {CanCylinder, 6, 1},
                                                          {Tnt, 1, 1},
                                                          {IceSquare, 6, 10.5f}};
    for (const auto& [type, volume, mass] : cases) EXPECT_EQ(BaseObject::GetMass(type, volume), mass);
    // A stone of size 3 weighs 8, and (8 - 0.75) / 12.75 is about 0.57.
    EXPECT_FLOAT_EQ(ObjectMassMaps::GetNormalizedMass(StoneSquare, 3), (8 - 0.75f) / 12.75f);
    // What remains is looked up apart from the whole: this ice weighs 10.5 before and 6 after.
    EXPECT_EQ(ObjectMassMaps::GetRemainingObjectMass(IceSquare, 6), 6);
    EXPECT_EQ(ObjectMassMaps::GetRemainingObjectMass(BoxSquare, 2), 3.75f);
}

TEST(DebrisTables, GiveEachKindSizeAndCauseItsOwnEffect) {
    using enum BreakableObject::BreakSource;
    const auto jar = BreakableObject::JamJarBreakParticles;
    EXPECT_EQ(jar(JamJarRed, 2, Ball), ParticleType::JamJarRed2xHit);
    EXPECT_EQ(jar(JamJarRed, 2, Ground), ParticleType::JamJarRed2xGround);
    // Written out in full because ObjectType has a Tnt as well.
    EXPECT_EQ(jar(JamJarPurple, 3, BreakableObject::BreakSource::Tnt),
              ParticleType::JamJarPurple3xTntExplode);
    // A size without an entry gives nothing; the nearest size is not used in its place.
    EXPECT_EQ(jar(JamJarRed, 4, Ball), std::nullopt);
    EXPECT_EQ(ObjectParticleMaps::TntExplodeParticles().Find(CanCylinder, 4), ParticleType(388));
    EXPECT_EQ(ObjectParticleMaps::PlayParticles().Find(CanCone, 1), ParticleType::CanCone);
    EXPECT_EQ(ObjectParticleMaps::PlayParticles().Find(JamJarRed, 1), std::nullopt);
}

}  // namespace
}  // namespace zb
