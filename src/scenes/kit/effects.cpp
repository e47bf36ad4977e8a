/*
 * Makes the kit's lights and particle effects. The lights are tinted pictures, and each particle
 * effect is a ParticleSystem on an object without size, so its place is the point it emits from.
 * Confetti is put together from several emitters, whose settings all start from the same paper and
 * differ in how the pieces are launched.
 */
#include "scenes/kit/effects.h"

#include "foundation/labels/auto_rotators.h"
#include "scenes/kit/pictures.h"

namespace zb::kit {
namespace {

ParticleSystem& Emitter(Node parent, std::string name, Place place, ParticleSettings settings) {
    return Group(parent, std::move(name), Vec2(0), place).Object().Add<ParticleSystem>(std::move(settings));
}

// Describes how a piece of paper looks and falls. It sets neither a burst nor a rate, so the
// caller has to add one of them.
ParticleSettings Paper(const std::string& art) {
    return {.sprite = Art(art),
            .lifetime = {2.2f, 3.2f},
            .size = {30, 54},
            .angle = {0, 360},
            .spin = {-260, 260},
            .tumble = {200, 620},
            .colors = {Gold, White, ShadesOf(Hue::Red).mid, ShadesOf(Hue::Green).light,
                       ShadesOf(Hue::Blue).light, ShadesOf(Hue::Purple).light, ShadesOf(Hue::Orange).mid},
            .acceleration = {0, -1100, 0},
            .drag = 2,
            .colorOverLifetime = Gradient::FadeOut(0.8f)};
}

/// `side` is -1 for the left edge and 1 for the right.
ParticleSettings Popper(const std::string& art, int count, float side) {
    ParticleSettings settings = Paper(art);
    settings.burst = count;
    // Leans towards the middle of the screen: from the left edge, where side is -1, x is 0.4
    // against 1 upwards, about 22 degrees off the vertical.
    settings.direction = Normalized({-side * 0.4f, 1, 0});
    settings.spread = 22;
    settings.speed = {1400, 4600};
    return settings;
}

ParticleSettings Rain() {
    ParticleSettings settings = Paper("kit/confetti_square");
    // Over the 2.5 seconds below this comes to about 90 pieces.
    settings.rate = 36;
    settings.duration = 2.5f;
    settings.area = {Screen::Width / 2, 0, 0};
    settings.speed = {100, 400};
    return settings;
}

}  // namespace

Image& Glow(Node parent, float size, Place place, const Color& color) {
    auto& glow = Picture(parent, "kit/glow", Vec2(size), place);
    glow.SetColor(color);
    return glow;
}

Image& Sunburst(Node parent, float size, Place place, const Color& color) {
    auto& rays = Picture(parent, "kit/sunburst", Vec2(size), place);
    rays.SetColor(color);
    rays.Object().Add<JapaneseSunAutoRotator>().degreesPerSecond = 18;
    // White takes on the colour's own alpha, so the mix gets lighter without getting more opaque.
    // The glow turns with the rays, which doesn't show because it is round.
    Glow(rays, size * 0.7f, {}, Lerp(color, White.WithAlpha(color.a), 0.5f));
    return rays;
}

ParticleSystem& Confetti(Node parent) {
    // The poppers below are children of the rain, so the one system that is returned stands for
    // the whole effect.
    auto& rain = Emitter(parent, "Confetti", Top(-40), Rain());
    for (const float side : {-1.0f, 1.0f}) {
        // Counted from the rain's place just above the top of the screen, so the poppers sit at
        // the side edges, a little over two thirds of the way down.
        const Place edge = At(side * Screen::Width / 2, -Screen::Height * 0.68f);
        // Each side throws 36 + 16 + 14 = 66 pieces, 132 in all.
        Emitter(rain, "Squares", edge, Popper("kit/confetti_square", 36, side));
        Emitter(rain, "Curls", edge, Popper("kit/confetti_curl", 16, side));
        Emitter(rain, "Stars", edge, Popper("kit/confetti_star", 14, side));
    }
    return rain;
}

// Count, speed and size all grow with the radius, but the count stays between 6 and 32: a radius
// of 50 would give 4 and gets 6, one of 496 would give 35 and gets 32.
ParticleSystem& SparkleBurst(Node parent, float radius, Place place) {
    return Emitter(parent, "Sparkles", place,
                   {.sprite = Art("kit/sparkle"),
                    .burst = std::clamp(RoundToInt(radius / 14), 6, 32),
                    .speed = {radius * 2.5f, radius * 5},
                    .lifetime = {0.4f, 0.8f},
                    .size = {24 + radius * 0.08f, 40 + radius * 0.18f},
                    .spin = {-120, 120},
                    .colors = {White, Gold, Cream},
                    .drag = 4,
                    .sizeOverLifetime = {{0, 0.5f}, {0.25f, 1}, {1, 0}}});
}

ParticleSystem& Twinkle(Node parent, Vec2 area, Place place) {
    // At 4 a second, with lives of about 0.9 seconds, three or four sparkles show at a time,
    // however large the area is. Each grows from nothing and shrinks back to it, so none appears
    // or vanishes abruptly. The area is halved because the settings take the reach to either side
    // of the centre.
    return Emitter(parent, "Twinkle", place,
                   {.sprite = Art("kit/sparkle"),
                    .rate = 4,
                    .loops = true,
                    .playOnEnable = true,
                    .area = Vec3(area / 2.0f, 0),
                    .lifetime = {0.7f, 1.1f},
                    .size = {40, 80},
                    .spin = {-50, 50},
                    .sizeOverLifetime = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

}  // namespace zb::kit
