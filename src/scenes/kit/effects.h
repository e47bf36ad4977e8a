#pragma once

#include "platform/particles/particle_system.h"
#include "platform/ui/image.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"

namespace zb::kit {

/// A soft round light. Make it before whatever it lies behind.
Image& Glow(Node parent, float size, Place place = {}, const Color& color = Gold);
/// Slowly turning rays with a glow in their middle.
Image& Sunburst(Node parent, float size, Place place = {}, const Color& color = Gold);

/// At Play, confetti shoots up from both sides of the screen and rains from above. `parent` is the whole
/// screen.
ParticleSystem& Confetti(Node parent);
/// At Play, sparkles fly about `radius` outwards.
ParticleSystem& SparkleBurst(Node parent, float radius, Place place = {});
/// Sparkles that keep coming and going within `area` for as long as they are shown.
ParticleSystem& Twinkle(Node parent, Vec2 area, Place place = {});

}  // namespace zb::kit
