/*
 * Finds an effect's player in a cache, creating it from the catalogue at the first request, and
 * passes each play on to it. Initialize has to run first, since Spawn throws without the
 * catalogue.
 */
#include "gameplay/world/particle_controller.h"

#include "gameplay/world/particle_data.h"
#include "gameplay/world/particle_player.h"
#include "platform/storage/resources.h"

namespace zb {

void ParticleController::Initialize() { _data = &Resources::Load<ParticleData>(ParticleData::ResourceName); }

ParticlePlayer* ParticleController::Spawn(ParticleType type) {
    if (!_data) throw std::logic_error("An effect was asked for before the effects were loaded.");
    // The entry is inserted before the search, so a kind without a template stays in the cache as
    // null and is not searched for again.
    const auto [entry, isFirstRequest] = _cache.try_emplace(type);
    if (isFirstRequest) {
        const auto row = std::ranges::find(_data->items, type, &ParticleDataItem::type);
        if (row != _data->items.end() && row->playerTemplate)
            entry->second = row->playerTemplate.Instantiate().Get<ParticlePlayer>();
    }
    return entry->second.Get();
}

void ParticleController::PlayOnPosition(ParticleType type, const Vec3& worldPos, const Quat& worldRotation,
                                        const Vec3& spawnVelocity) {
    if (ParticlePlayer* player = Spawn(type)) player->Play(type, worldPos, worldRotation, spawnVelocity);
}

bool ParticleController::IsAnyParticleObjectAlive() const {
    // Null entries are passed over, and only debris counts, not the bursts of particles.
    return std::ranges::any_of(
        _cache, [](const auto& entry) { return entry.second && entry.second->AnyParticleObjectsAlive(); });
}

}  // namespace zb
