#pragma once

#include <vector>

#include "gameplay/world/particle_type.h"
#include "platform/scene/object_template.h"

namespace zb {

struct ParticleDataItem {
    ParticleType type;
    /// Makes an object with a ParticlePlayer.
    ObjectTemplate playerTemplate;
};

/// The catalogue of effects: the built-in resource "ParticleData".
struct ParticleData {
    static constexpr const char* ResourceName = "ParticleData";

    std::vector<ParticleDataItem> items;
};

}  // namespace zb
