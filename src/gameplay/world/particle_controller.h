#pragma once

#include <unordered_map>

#include "foundation/registry/service_locator.h"
#include "gameplay/world/particle_type.h"
#include "platform/core/math.h"

namespace zb {

class ParticlePlayer;
struct ParticleData;

/// Plays every effect of a level, with one player for each kind.
class ParticleController final : public ServiceBehaviour {
public:
    /// Call it before any effect plays.
    void Initialize();
    /// The kind's player, made at the first request; null if the catalogue has none.
    ParticlePlayer* Spawn(ParticleType type);
    /// Debris takes over the rotation and some of the velocity.
    void PlayOnPosition(ParticleType type, const Vec3& worldPos, const Quat& worldRotation = {},
                        const Vec3& spawnVelocity = Vec3(0));
    bool IsAnyParticleObjectAlive() const;

private:
    const ParticleData* _data = nullptr;
    std::unordered_map<ParticleType, Handle<ParticlePlayer>> _cache;
};

}  // namespace zb
