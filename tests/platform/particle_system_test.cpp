/*
 * Counts the living particles after stretches of simulated time, to check bursts, timed emission,
 * loops and switching off.
 */
#include "platform/particles/particle_system.h"

#include "support/engine_test.h"

namespace zb {
namespace {

using Particles = EngineTest;

TEST_F(Particles, PlayBurstsThenEmitsForItsDurationOnChildrenToo) {
    SceneObject& root = SceneObject::Create("Effect");
    auto& flash = root.Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime{0.5f}});
    auto& smoke = root.CreateChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.rate = 20, .duration = 1, .lifetime{5}});

    // Playing the root plays its child too. After 2 seconds the flash has outlived its 0.5
    // seconds, while the smoke still has all of its 20 a second for 1 second.
    flash.Play();
    EXPECT_EQ(flash.ParticleCount(), 5);
    sim.RunSeconds(2);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    root.SetActive(false);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(Particles, ALoopEmitsOnlyWhileItPlaysWithEmissionOn) {
    auto& trail = SceneObject::Create("Trail").Add<ParticleSystem>(
        ParticleSettings{.rate = 10, .loops = true, .playOnEnable = true, .lifetime{60}});
    sim.RunSeconds(3);
    trail.SetEmissionEnabled(false);
    sim.RunSeconds(3);
    trail.SetEmissionEnabled(true);
    sim.RunSeconds(1);
    trail.Stop();
    sim.RunSeconds(3);
    // Emission was on for 3 + 1 seconds at 10 a second, which makes 40, and a lifetime of 60
    // seconds keeps them all.
    EXPECT_NEAR(trail.ParticleCount(), 40, 1);
}

}  // namespace
}  // namespace zb
