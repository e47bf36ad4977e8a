#pragma once

#include "gameplay/world/particle_data.h"

namespace zb {

/// The content of "ParticleData": a row for every kind of effect.
ParticleData BuildEffectCatalogue();

}  // namespace zb
