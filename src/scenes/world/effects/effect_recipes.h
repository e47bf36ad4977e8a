#pragma once

#include <vector>

#include "gameplay/world/object_type.h"
#include "scenes/world/effects/bursts.h"
#include "scenes/world/effects/debris.h"

namespace zb {

struct EffectRecipe {
    std::vector<Burst> bursts;
    /// Empty for an effect without debris.
    ObjectTemplate debris;
};

namespace effects {

/// An object of any kind but the disc, `height` units long, going to pieces of itself.
EffectRecipe Break(ObjectType type, int height, BreakCause cause);
EffectRecipe GroundDust(float size);
EffectRecipe BallImpact();
EffectRecipe RocketBlast();

}  // namespace effects
}  // namespace zb
