/*
 * Decides what each effect is made of. Break picks a recipe by the object's category, gets back
 * bursts and pieces, and turns the pieces into a debris template for the given height and cause.
 * The other recipes are bursts alone. Sizes and counts grow with the height where an object can be
 * long, so a taller one leaves more behind.
 */
#include "scenes/world/effects/effect_recipes.h"

#include "scenes/world/modelling/world_palette.h"

namespace zb::effects {
namespace {

using namespace bursts;
using enum DebrisShape;

constexpr Color Flash = Color::Hex(0xfff3b0);

// What an object leaves, before its pieces are made into a template.
struct Remains {
    std::vector<Burst> bursts;
    std::vector<Pieces> pieces;
};

// Height 1 gives 1.8 units and height 3 gives 2.4.
float CloudSize(int height) { return 1.5f + 0.3f * static_cast<float>(height); }

Remains OfCan(ObjectType type, int height) {
    // Label colours are listed from height 1 up, so the height must be at least 1 and within the
    // list.
    const auto index = static_cast<std::size_t>(height - 1);
    const Color label =
        type == ObjectType::CanSquare ? paint::SquareCanLabels[index] : paint::RoundCanLabels[index];
    // Two of a kind are scattered to the two ends of the can. A can that is neither round nor
    // square gets a single yellow scrap instead.
    const Pieces ends = type == ObjectType::CanCylinder ? Pieces{Lid, 2, 0.85f, paint::Tin, finish::Tin}
                        : type == ObjectType::CanSquare ? Pieces{Scrap, 2, 0.75f, paint::Tin, finish::Tin}
                                                        : Pieces{Scrap, 1, 0.7f, paint::Yellow, finish::Tin};
    return {{Chips(label, 4 + 2 * height), Glints(paint::Tin, 3)},
            {{Scrap, 1 + 2 * height, 0.8f, label, finish::Tin}, ends}};
}

Remains OfJar(ObjectType type, int height) {
    // Counts from JamJarBlue, so the jar types must follow one another in the enum, in the order
    // of the palette.
    const Color jam =
        paint::Jams[static_cast<std::size_t>(type) - static_cast<std::size_t>(ObjectType::JamJarBlue)];
    // A jar of height 2 gives a splat 3 units wide, 22 drops, 6 shards and 3 blobs. Its single lid
    // lands at the top.
    return {{Splat(jam, 0.9f + CloudSize(height)), Drops(jam, 12 + 5 * height), Glints(paint::Glass, 4)},
            {{Shard, 2 + 2 * height, 0.62f, Lerp(jam, paint::Glass, 0.7f), finish::Glass},
             {Blob, 1 + height, 0.45f, jam, finish::Glass},
             {Lid, 1, 0.8f, Lerp(jam, White, 0.7f), finish::Matte}}};
}

Remains OfStone(int height) {
    // The kinds of rock are spread separately, so the two small ones start near the ends, among
    // the larger.
    return {{Cloud(Lerp(paint::Stone, White, 0.55f), CloudSize(height)), Chips(paint::Stone, 6 + 2 * height)},
            {{Rock, 1 + 2 * height, 0.66f, paint::Stone.Shaded(1.15f), finish::Matte},
             {Rock, 2, 0.38f, paint::Stone, finish::Matte}}};
}

Remains OfWood(ObjectType type, int height) {
    const bool isBarrel = type == ObjectType::BoxCylinder;
    const Color wood = isBarrel ? paint::BarrelWood : paint::CrateWood;
    // At height 2 a barrel gives 6 planks and a crate 8.
    Remains remains{{Chips(Lerp(wood, paint::Cream, 0.3f), 6 + 2 * height)},
                    {{Plank, (isBarrel ? 2 : 4) + 2 * height, 1.1f, wood, finish::Varnished}}};
    if (isBarrel) remains.pieces.push_back({Hoop, 2, 0.95f, paint::Iron, finish::Varnished});
    return remains;
}

Remains OfIce(int height) {
    return {{Cloud(paint::Glass, CloudSize(height)), Chips(paint::Ice, 6 + 2 * height),
             Glints(paint::Ice, 5 + height)},
            {{Rock, 2 + height, 0.62f, paint::Ice, finish::Glass},
             {Shard, 2 + height, 0.65f, paint::Glass, finish::Glass}}};
}

// Everything but the number of sparks follows the size: 4.8 gives a ring 7.68 wide and sparks at
// speed 24.
std::vector<Burst> Explosion(float size) {
    return {Smoke(size),
            Fireball(size),
            Star(Flash, 0.8f * size),
            Ring(Flash, 1.6f * size),
            Glow(Color::Hex(0xff7a1a, 0.55f), 1.7f * size),
            Sparks(24, 5 * size)};
}

Remains OfTnt() { return {Explosion(4.8f), {{Plank, 5, 0.85f, paint::Red, finish::Painted}}}; }

Remains OfWormhole(BreakCause cause) {
    const Color pale = Lerp(paint::Wormhole, White, 0.6f);
    Remains remains{{Swirl(paint::Wormhole, 3), Swirl(pale, 2), Ring(pale, 3.6f), Glow(paint::Wormhole, 3.5f),
                     Glints(pale, 12)}};
    // One that swallows a ball shrinks away whole.
    if (cause != BreakCause::Shot)
        remains.pieces = {{Plank, 5, 0.85f, Color::Hex(0x2f2750), finish::Painted}};
    return remains;
}

Remains RemainsOf(ObjectType type, int height, BreakCause cause) {
    switch (ObjectCategoryMap::GetCategory(type)) {
        case ObjectCategory::Can: return OfCan(type, height);
        case ObjectCategory::JamJar: return OfJar(type, height);
        case ObjectCategory::Stone: return OfStone(height);
        case ObjectCategory::Wormhole: return OfWormhole(cause);
        case ObjectCategory::Box: return OfWood(type, height);
        case ObjectCategory::Tnt: return OfTnt();
        case ObjectCategory::Ice: return OfIce(height);
        // A disc has no remains. It falls through to the empty result, which Break turns into an
        // effect without bursts or debris.
        case ObjectCategory::Disc: break;
    }
    return {};
}

}  // namespace

EffectRecipe Break(ObjectType type, int height, BreakCause cause) {
    auto [all, pieces] = RemainsOf(type, height, cause);
    // An empty template is the sign for no debris, so none is made from an empty list of pieces.
    return {std::move(all), pieces.empty() ? ObjectTemplate() : DebrisTemplate(pieces, height, cause)};
}

EffectRecipe GroundDust(float size) { return {{Dust(size), Chips(paint::TableWood, 3)}}; }

EffectRecipe BallImpact() { return {{Star(Flash, 2), Ring(White, 2.8f), Sparks(12, 13)}}; }

EffectRecipe RocketBlast() {
    // The explosion of the TNT at a smaller size and without planks, with coloured glints on top.
    EffectRecipe recipe{Explosion(2.8f)};
    for (const Color& color : {paint::Pink, paint::Yellow}) recipe.bursts.push_back(Glints(color, 8));
    return recipe;
}

}  // namespace zb::effects
