/*
 * Plays one effect by emitting its particle bursts at once and creating its debris, which may come
 * slightly later for jar hits. Each piece of debris is listed as active until it reports its own
 * end, and that list is what tells whether any is alive.
 */
#include "gameplay/world/particle_player.h"

#include "foundation/routines/delayed_worker.h"
#include "gameplay/world/particle_object.h"
#include "platform/particles/particle_system.h"

namespace zb {

float ParticleDelayMap::GetDelay(ParticleType type) {
    constexpr float JarHitDelay = 0.03f;
    // The last decimal digit of the effect's value is compared with the sizes 1 to 3, so other
    // effects inside the jar range get no delay.
    const int size = static_cast<int>(type) % 10;
    const bool isJarHit = type >= ParticleType::JamJarBlue1xHit && type <= ParticleType::JamJarPurple3xHit &&
                          size >= 1 && size <= 3;
    return isJarHit ? JarHitDelay : 0;
}

void ParticlePlayer::Play(ParticleType type, const Vec3& worldPos, const Quat& worldRotation,
                          const Vec3& spawnVelocity) {
    Object().SetPosition(worldPos);
    // Captures copies, because the arguments are references that may be gone when a delayed call
    // runs. Debris thus appears where this play asked, even if a later play has moved the player.
    const auto playDebris = [=, this] { PlayParticleObjects(worldPos, worldRotation, spawnVelocity); };
    if (const float delay = ParticleDelayMap::GetDelay(type); delay > 0)
        DelayedWorker::CallAfter(delay, playDebris, LifeType::Scene);
    else
        playDebris();
    for (const Handle<ParticleSystem>& system : systems) system->Emit(system->GetSettings().burst);
}

void ParticlePlayer::PlayParticleObjects(const Vec3& worldPos, const Quat& worldRotation,
                                         const Vec3& spawnVelocity) {
    for (const ObjectTemplate& debris : particleObjectTemplates) {
        SceneObject& instance = debris.Instantiate();
        instance.SetPosition(worldPos);
        instance.SetRotation(worldRotation);
        for (ParticleObject* piece : instance.FindAllInChildren<ParticleObject>()) {
            _activeParticleObjects.emplace_back(piece);
            // The player and velocity are set before Play, which reads the velocity while
            // launching the pieces.
            piece->SetPlayer(*this);
            piece->SetSpawnVelocity(spawnVelocity);
            piece->Play();
        }
    }
}

void ParticlePlayer::OnParticleObjectDestroyed(ParticleObject& piece) {
    std::erase(_activeParticleObjects, Handle(piece));
}

}  // namespace zb
