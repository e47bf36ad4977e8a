#pragma once

#include <vector>

#include "gameplay/world/particle_type.h"
#include "platform/scene/object_template.h"

namespace zb {

class ParticleObject;
class ParticleSystem;

class ParticleDelayMap {
public:
    /// Seconds between an effect's burst and its debris.
    static float GetDelay(ParticleType type);
};

/// One kind of effect: bursts of particles and, for something that breaks, debris. Serves every play.
class ParticlePlayer final : public Component {
public:
    /// Each makes an object with a ParticleObject on or under it.
    std::vector<ObjectTemplate> particleObjectTemplates;
    std::vector<Handle<ParticleSystem>> systems;

    void Play(ParticleType type, const Vec3& worldPos, const Quat& worldRotation, const Vec3& spawnVelocity);
    void OnParticleObjectDestroyed(ParticleObject& piece);
    bool AnyParticleObjectsAlive() const { return !_activeParticleObjects.empty(); }

private:
    void PlayParticleObjects(const Vec3& worldPos, const Quat& worldRotation, const Vec3& spawnVelocity);

    std::vector<Handle<ParticleObject>> _activeParticleObjects;
};

}  // namespace zb
