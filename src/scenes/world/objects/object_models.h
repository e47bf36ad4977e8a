#pragma once

#include "scenes/world/modelling/surfaces.h"

/// What the level objects look like. Each fills a 1 x `height` x 1 box or cylinder around its origin.
namespace zb::models {

Model RoundCan(int height);
Model SquareCan(int height);
Model ConeCan();
/// `flavour` counts the jars' kinds from 0.
Model JamJar(int flavour, int height);
Model StoneBlock(int height);
Model StoneColumn(int height);
Model Crate(int height);
Model Barrel(int height);
Model IceBlock(int height);
Model IceColumn(int height);
Model TntCrate();
Model WormholeFrame();
/// One face of the wormhole, looking along negative z.
Model WormholeSwirl();

inline constexpr float DiscHeight = 0.25f;
Model Disc();

}  // namespace zb::models
