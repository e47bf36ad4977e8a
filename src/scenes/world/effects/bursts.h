#pragma once

#include <vector>

#include "platform/particles/particle_system.h"

namespace zb {

/// One of the particle systems of an effect.
struct Burst {
    /// What is drawn over what.
    enum class Depth { Smoke, Body, Front };

    Depth depth;
    ParticleSettings settings;
};

/// The bursts that effects are put together from. `size` is the width of the whole burst in world units.
namespace bursts {

/// Rolls outwards along the ground.
Burst Dust(float size);
/// Hangs where something was.
Burst Cloud(const Color& color, float size);
/// Dark, and rises.
Burst Smoke(float size);
Burst Fireball(float size);
Burst Glow(const Color& color, float size);
/// The spiky flash of a hit.
Burst Star(const Color& color, float size);
Burst Ring(const Color& color, float size);
Burst Splat(const Color& color, float size);
/// Winds itself up and vanishes.
Burst Swirl(const Color& color, float size);

// Small things that are thrown about.

Burst Chips(const Color& color, int count);
Burst Drops(const Color& color, int count);
Burst Glints(const Color& color, int count);
Burst Sparks(int count, float speed);

}  // namespace bursts
}  // namespace zb
