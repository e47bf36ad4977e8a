/*
 * Describes the short particle effects of the game world as data; nothing is spawned here. Three
 * base recipes cover the kinds: Stamp for one still picture, Puffs for soft clouds and Spray for
 * small flying bits. Each public function takes a recipe, overrides the settings that give the
 * effect its character, and pairs the result with a depth. A change to a recipe therefore reaches
 * every effect that does not override that setting.
 */
#include "scenes/world/effects/bursts.h"

namespace zb::bursts {
namespace {

using enum Burst::Depth;

constexpr Between<float> AnyAngle{0, 360};
// Also the base for glints, which take a fifth of it, -4.4, and so sink slowly.
constexpr Vec3 Falling{0, -22, 0};

/// Swells at once, then dwindles.
Curve Puffing() { return {{0, 0.45f, 5}, {0.25f, 1}, {1, 0.15f, -2}}; }
// Grows from a quarter of the size to the whole over the lifetime.
Curve Spreading() { return {{0, 0.25f, 2.5f}, {1, 1}}; }
// Keeps the full size for the first 55% of the lifetime, then shrinks to nothing.
Curve Dwindling() { return {{0.55f, 1}, {1, 0, -3}}; }

/// One picture that stays where the effect is.
ParticleSettings Stamp(const char* picture, const Color& color, float size, float lifetime) {
    // With a burst of one, the single values fix its size and lifetime; chance decides just the
    // angle, so repeated hits do not look alike.
    return {.sprite = Sprite::Load(picture),
            .burst = 1,
            .lifetime = {lifetime},
            .size = {size},
            .angle = AnyAngle,
            .colors = {color},
            .sizeOverLifetime = Spreading(),
            .colorOverLifetime = Gradient::FadeOut(0.45f)};
}

// Area, speed and particle size all scale with `size`, so the cloud keeps its proportions: a size
// of 2 gives speeds from 1.6 to 3.8 and puffs from 0.6 to 0.96. The count and lifetime do not
// scale. No colours are set, which leaves the tint to the caller.
ParticleSettings Puffs(const char* picture, int count, float size) {
    return {.sprite = Sprite::Load(picture),
            .burst = count,
            .area = Vec3(0.1f * size),
            .speed = {0.8f * size, 1.9f * size},
            .lifetime = {0.35f, 0.6f},
            .size = {0.3f * size, 0.48f * size},
            .angle = {-40, 40},
            .spin = {-50, 50},
            .drag = 6,
            .sizeOverLifetime = Puffing(),
            .colorOverLifetime = Gradient::FadeOut(0.55f)};
}

// Bits have fixed sizes and speeds, so `count` alone makes a spray stronger. The three colours
// vary the given one: as it is, a little darker and a little lighter.
ParticleSettings Spray(const char* picture, const Color& color, int count) {
    return {.sprite = Sprite::Load(picture),
            .burst = count,
            .area = Vec3(0.3f),
            .spread = 105,
            .speed = {3, 9},
            .lifetime = {0.45f, 0.8f},
            .size = {0.1f, 0.24f},
            .colors = {color, color.Shaded(0.85f), Lerp(color, White, 0.25f)},
            .acceleration = Falling,
            .drag = 1,
            .sizeOverLifetime = Dwindling()};
}

}  // namespace

Burst Dust(float size) {
    ParticleSettings dust = Puffs("world/puff", 6, size);
    // Flat, with no height, so the dust starts in one level layer; the slight upward acceleration
    // then lifts it.
    dust.area = {0.22f * size, 0, 0.15f * size};
    dust.spread = 85;
    dust.acceleration = {0, 3, 0};
    dust.colors = {Color::Hex(0xfffaf0, 0.9f), Color::Hex(0xf8ecd2, 0.9f)};
    return {Burst::Depth::Smoke, dust};
}

Burst Cloud(const Color& color, float size) {
    ParticleSettings cloud = Puffs("world/puff", 5, size);
    cloud.colors = {color.WithAlpha(0.8f)};
    return {Burst::Depth::Smoke, cloud};
}

Burst Smoke(float size) {
    ParticleSettings smoke = Puffs("world/puff", 9, size);
    // Roughly twice the lifetime of ordinary puffs, so that smoke is still rising when a fireball
    // started with it has burnt out.
    smoke.lifetime = {0.7f, 1.15f};
    smoke.acceleration = {0, 11, 0};
    smoke.colors = {Color::Hex(0x554c58), Color::Hex(0x6f6670), Color::Hex(0x8d858c)};
    smoke.sizeOverLifetime = {{0, 0.2f, 3}, {0.35f, 1}, {1, 0.3f, -2}};
    return {Burst::Depth::Smoke, smoke};
}

Burst Fireball(float size) {
    ParticleSettings fire = Puffs("effects/flame", 12, size);
    fire.lifetime = {0.35f, 0.62f};
    fire.angle = AnyAngle;
    fire.acceleration = {0, 7, 0};
    fire.drag = 7;
    // The flame keeps its own colours until 35% of its life, then turns orange and ends as a dark,
    // partly transparent red.
    fire.colorOverLifetime = {{0.35f, White}, {0.75f, Color::Hex(0xff9a6a)}, {1, Color::Hex(0x8a3a3a, 0.4f)}};
    return {Body, fire};
}

Burst Glow(const Color& color, float size) {
    ParticleSettings glow = Stamp("kit/glow", color, size, 0.22f);
    glow.additive = true;
    // Begins at 80% of its size instead of the quarter that Stamp gives, so the flash is large
    // from its first moment.
    glow.sizeOverLifetime = Curve::Linear(0, 0.8f, 1, 1);
    glow.colorOverLifetime = Gradient::FadeOut(0);
    return {Front, glow};
}

Burst Star(const Color& color, float size) {
    // The shortest of the stamps, and it shrinks to half its size instead of spreading.
    ParticleSettings star = Stamp("effects/star", color, size, 0.15f);
    star.sizeOverLifetime = {{0, 0.65f, 2}, {0.4f, 1}, {1, 0.5f}};
    return {Front, star};
}

Burst Ring(const Color& color, float size) { return {Front, Stamp("effects/ring", color, size, 0.26f)}; }

Burst Splat(const Color& color, float size) {
    ParticleSettings splat = Stamp("effects/splat", color, size, 0.38f);
    // Reaches 92% of its size in the first third of its life and then barely grows, while the
    // downward acceleration lets it slip like something wet.
    splat.sizeOverLifetime = {{0, 0.4f, 4}, {0.35f, 0.92f, 0.3f}, {1, 1}};
    splat.acceleration = {0, -5, 0};
    return {Body, splat};
}

Burst Swirl(const Color& color, float size) {
    ParticleSettings swirl = Stamp("effects/swirl", color, size, 0.6f);
    swirl.spin = {720};
    swirl.sizeOverLifetime = {{0, 0.45f, 5}, {0.25f, 1}, {1, 0, -2}};
    // Clears the fade that Stamp set. The swirl vanishes by shrinking to 0 instead, and at 720
    // degrees a second it makes 1.2 turns in its 0.6 seconds.
    swirl.colorOverLifetime = {};
    return {Body, swirl};
}

Burst Chips(const Color& color, int count) {
    ParticleSettings chips = Spray("effects/chip", color, count);
    chips.angle = AnyAngle;
    chips.spin = {-500, 500};
    return {Front, chips};
}

Burst Drops(const Color& color, int count) {
    ParticleSettings drops = Spray("effects/drop", color, count);
    drops.size = {0.12f, 0.3f};
    // Stretches the drops, which chips do without; those get a random angle and a spin instead.
    drops.stretch = 0.02f;
    return {Front, drops};
}

Burst Glints(const Color& color, int count) {
    ParticleSettings glints = Spray("kit/sparkle", color, count);
    glints.spread = 180;
    glints.size = {0.3f, 0.6f};
    glints.colors = {color, White};
    // Weak gravity and strong drag make the glints burst out, slow down quickly and then hang.
    glints.acceleration = Falling * 0.2f;
    glints.drag = 5;
    return {Front, glints};
}

Burst Sparks(int count, float speed) {
    ParticleSettings sparks = Spray("effects/drop", Color::Hex(0xffd84a), count);
    sparks.area = Vec3(0.1f);
    sparks.spread = 180;
    // `speed` is the upper limit: 10 gives sparks between 4.5 and 10.
    sparks.speed = {0.45f * speed, speed};
    sparks.lifetime = {0.22f, 0.5f};
    sparks.size = {0.07f, 0.13f};
    // Replaces the shades that Spray derived from its colour argument, so the mix is changed here.
    sparks.colors = {Color::Hex(0xffd84a), Color::Hex(0xfff6c4), Color::Hex(0xffa12b)};
    sparks.drag = 3;
    sparks.stretch = 0.04f;
    return {Front, sparks};
}

}  // namespace zb::bursts
