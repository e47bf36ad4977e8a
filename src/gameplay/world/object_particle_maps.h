#pragma once

#include "gameplay/world/kind_table.h"
#include "gameplay/world/particle_type.h"

namespace zb {

/// The debris of cans, stones, boxes and ice.
class ObjectParticleMaps {
public:
    /// When the object lands on the ground.
    static const KindTable<ParticleType>& PlayParticles();
    /// When TNT or a rocket destroys it.
    static const KindTable<ParticleType>& TntExplodeParticles();
};

}  // namespace zb
