#pragma once

#include <map>
#include <vector>

#include "foundation/registry/service_locator.h"
#include "foundation/sound/audio_type.h"
#include "foundation/utils/throttle.h"
#include "platform/audio/audio_clip.h"

namespace zb {

class AudioSource;

/// Plays every sound of the game: effects on a pool of sources, and the current scene's music.
class AudioHelper final : public ServiceBehaviour {
public:
    static constexpr int InitialPoolSize = 10;
    /// No more than ThrottleCount effects of one kind start in this many real seconds.
    static constexpr float ThrottleWindowLength = 0.1f;
    static constexpr int ThrottleCount = 3;

    static void CreateInstance();

    /// One of the kind's clips, picked at random.
    void PlaySfx(AudioType type);
    /// From its beginning, if the saved switch is on: write the switch first.
    void PlayMusicForCurrentScene();
    void StopMusic();
    /// Stops the effects; the music goes on.
    void StopAll();
    void EnableSfx() { _sfxEnabled = true; }
    void DisableSfx();

private:
    void OnFirstFrame() override;
    AudioSource& CreateSource();
    void CreateMusicSource();
    void CacheMap();
    AudioClipPtr GetRandomClipForType(AudioType type) const;
    AudioSource& GetFreeSource();
    bool ShouldThrottle(AudioType type);
    void Play(AudioClipPtr clip, float volume, float pitch);

    std::vector<Handle<AudioSource>> _pool;
    Handle<AudioSource> _musicSource;
    bool _sfxEnabled = false;
    Throttle<AudioType> _sfxThrottleDict;
    std::map<AudioType, std::vector<AudioClipPtr>> _map;
};

}  // namespace zb
