/*
 * Fills the table that links particle types to effects. Each row holds a template with its recipe
 * bound in, and the emitters and debris are set up when that template is built. Fixed effects are
 * listed by hand, while those of breaking objects come from the gameplay maps and from asking
 * BreakableObject about the jars, with the cause chosen by the source of the row.
 */
#include "scenes/world/effects/effect_catalogue.h"

#include "gameplay/world/breakable_object.h"
#include "gameplay/world/object_particle_maps.h"
#include "gameplay/world/particle_player.h"
#include "scenes/world/effects/effect_recipes.h"

namespace zb {
namespace {

/// Bursts are flat, so they start nearer to the player and clear of the ground, or things would cut them off.
constexpr Vec3 BurstOffset{0, 0.15f, -0.8f};

void BuildPlayer(const EffectRecipe& recipe, SceneObject& root) {
    auto& player = root.Add<ParticlePlayer>();
    // A recipe without debris has an empty template, which must not get into the player's list.
    if (recipe.debris) player.particleObjectTemplates = {recipe.debris};
    for (const Burst& burst : recipe.bursts) {
        SceneObject& emitter = root.CreateChild("Burst");
        emitter.SetLocalPosition(BurstOffset);
        auto& system = emitter.Add<ParticleSystem>(burst.settings);
        // The values of Depth rise from back to front: Smoke is 0, Body 1 and Front 2.
        system.SetSortingOrder(static_cast<int>(burst.depth));
        player.systems.emplace_back(system);
    }
}

void Add(ParticleData& data, ParticleType type, EffectRecipe recipe) {
    // The recipe moves into the bound function, which owns it from then on; the root is the
    // argument still to come.
    data.items.push_back({type, {"Effect", std::bind_front(BuildPlayer, std::move(recipe))}});
}

void AddTable(ParticleData& data, const KindTable<ParticleType>& table, BreakCause cause) {
    for (const auto& [key, effect] : table.Rows())
        Add(data, effect, effects::Break(key.type, std::max(key.sizeIndex, 1), cause));
}

void AddJars(ParticleData& data, BreakableObject::BreakSource source, BreakCause cause) {
    for (const ObjectType jar : ObjectCategoryMap::Map().at(ObjectCategory::JamJar))
        for (int height = 1; const auto effect = BreakableObject::JamJarBreakParticles(jar, height, source);
             ++height)
            Add(data, *effect, effects::Break(jar, height, cause));
}

}  // namespace

ParticleData BuildEffectCatalogue() {
    using enum ParticleType;
    using enum BreakCause;
    ParticleData data;
    Add(data, BallGroundHit, effects::GroundDust(1.8f));
    Add(data, ObjectGroundHit, effects::GroundDust(2.2f));
    Add(data, BallObjectFirstHit, effects::BallImpact());
    Add(data, RocketExplode, effects::RocketBlast());
    Add(data, TntExplode, effects::Break(ObjectType::Tnt, 1, Blast));
    Add(data, TntExplodeGround, effects::Break(ObjectType::Tnt, 1, Blast));
    // The cause matters here: Shot leaves the wormhole without debris, the other two give it
    // planks.
    Add(data, WormholeHit, effects::Break(ObjectType::Wormhole, 1, Shot));
    Add(data, WormholeHitGround, effects::Break(ObjectType::Wormhole, 1, Landing));
    Add(data, WormholeHitTntExplode, effects::Break(ObjectType::Wormhole, 1, Blast));
    AddTable(data, ObjectParticleMaps::PlayParticles(), Landing);
    AddTable(data, ObjectParticleMaps::TntExplodeParticles(), Blast);
    AddJars(data, BreakableObject::BreakSource::Ground, Landing);
    AddJars(data, BreakableObject::BreakSource::Ball, Shot);
    AddJars(data, BreakableObject::BreakSource::Tnt, Blast);
    return data;
}

}  // namespace zb
