/*
 * Plays effects on a growing pool of sources and music on a looping source of its own.
 * OnFirstFrame builds the sources and then the clip map, on which both kinds of sound draw. An
 * effect passes the throttle, a random pick and the effects switch before it takes a source.
 */
#include "foundation/sound/audio_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/registry/kept_object.h"
#include "foundation/scene_flow/scene_handler.h"
#include "foundation/sound/audio_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/resources.h"

namespace zb {

void AudioHelper::CreateInstance() { CreateKept<AudioHelper>("AudioHelper"); }

void AudioHelper::OnFirstFrame() {
    _sfxEnabled = SaveData::SfxOn();
    for (int i = 0; i < InitialPoolSize; ++i) CreateSource();
    CreateMusicSource();
    CacheMap();
}

AudioSource& AudioHelper::CreateSource() { return *_pool.emplace_back(Object().Add<AudioSource>()); }

void AudioHelper::CreateMusicSource() {
    _musicSource = Object().Add<AudioSource>();
    _musicSource->loop = true;
}

void AudioHelper::CacheMap() {
    // The emplace keeps an existing row and reports false, which is how a duplicate kind is
    // caught.
    for (const auto& [type, clips] : Resources::Load<AudioData>("AudioData").entries)
        if (!_map.emplace(type, clips).second)
            throw std::invalid_argument("AudioData has a second entry for " + ToString(type) + ".");
}

void AudioHelper::PlaySfx(AudioType type) {
    if (type == AudioType::None || ShouldThrottle(type)) return;
    Play(GetRandomClipForType(type), 1, 1);
}

bool AudioHelper::ShouldThrottle(AudioType type) {
    return _sfxThrottleDict.Drops(type, ThrottleWindowLength, ThrottleCount);
}

AudioClipPtr AudioHelper::GetRandomClipForType(AudioType type) const {
    const auto row = _map.find(type);
    // A kind without an entry is passed over silently here, while an entry without clips is
    // logged. Both give null, which Play ignores.
    if (row == _map.end()) return nullptr;
    if (row->second.empty()) {
        Log::Error("No clip was provided for {}!", ToString(type));
        return nullptr;
    }
    return Random().Pick(row->second);
}

void AudioHelper::Play(AudioClipPtr clip, float volume, float pitch) {
    if (!_sfxEnabled || !clip) return;
    AudioSource& source = GetFreeSource();
    source.volume = volume;
    source.pitch = pitch;
    source.clip = std::move(clip);
    source.Play();
}

AudioSource& AudioHelper::GetFreeSource() {
    for (const auto& source : _pool)
        if (!source->IsPlaying()) return *source;
    // With ten sources all playing, an eleventh effect adds a source, which then stays in the pool
    // for reuse.
    return CreateSource();
}

void AudioHelper::PlayMusicForCurrentScene() {
    const SceneType scene = SceneHandler::GetCurrentScene();
    if (!SaveData::MusicOn() || (scene != SceneType::Menu && scene != SceneType::Gameplay)) return;

    AudioClipPtr clip =
        GetRandomClipForType(scene == SceneType::Menu ? AudioType::MenuMusic : AudioType::GameplayMusic);
    // Before OnFirstFrame has run, the map is empty and the call ends here, ahead of the music
    // source that does not exist yet.
    if (!clip) return Log::Error("No music clip was provided for {}", ToString(scene));
    _musicSource->clip = std::move(clip);
    _musicSource->Play();
}

void AudioHelper::StopMusic() {
    // The handle is empty until OnFirstFrame, and a scene change may ask for silence before that.
    if (_musicSource) _musicSource->Stop();
}

void AudioHelper::StopAll() {
    for (const auto& source : _pool) source->Stop();
}

void AudioHelper::DisableSfx() {
    // Cleared as well as stopping the pool, so that later effects are turned away in Play.
    _sfxEnabled = false;
    StopAll();
}

}  // namespace zb
