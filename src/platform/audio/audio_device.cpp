#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include "platform/core/errors.h"
#include "platform/core/math.h"

namespace zb {
namespace {

/// 12 ms: a shot is heard in the frame in which it is seen.
constexpr int BufferFrames = 512;

/// The format is fixed, and in floats: the sum may pass full scale on its way to the limiter.
bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_F32SYS, Mixer::Channels, BufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library's handler takes a C variable argument list.
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library would print its own lines on the way to the failure that we log.
void HushSoundLibrary() { snd_lib_error_set_handler(IgnoreSoundLibraryError); }

/// A machine without a sound card is no fault of the game's, so it is information.
bool OpenCardOrSilence() {
    HushSoundLibrary();
    if (TryOpen()) return true;
    Log::Info("[Audio] Playing in silence: {}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return TryOpen();
}

void MixOnAudioThread(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->MixInto(
        {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

}  // namespace

/// The streamed clip that is playing. Freeing it stops it.
struct AudioDevice::Stream {
    Stream(VoiceId owner, const Path& file) : voice(owner), music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic) {}

    VoiceId voice;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

AudioDevice::AudioDevice(float gainDb) : _mixer(std::pow(10.0f, gainDb / 20)) {
    if (!OpenCardOrSilence()) return;
    Mix_SetPostMix(MixOnAudioThread, &_mixer);
    _current = this;
}

AudioDevice::~AudioDevice() {
    if (_current != this) return;
    _current = nullptr;
    _stream.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSamples AudioDevice::Decode(const Path& file) const {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk) throw FatalError(fmt::format("Can't decode {}: {}", file.string(), Mix_GetError()));

    // A quarter of the memory that the device's own format would take.
    const auto* stereo = reinterpret_cast<const float*>(chunk->abuf);
    AudioSamples samples(chunk->alen / (sizeof(float) * Mixer::Channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float mono = std::clamp((stereo[2 * i] + stereo[2 * i + 1]) / 2, -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(mono * SDL_MAX_SINT16);
    }
    return samples;
}

void AudioDevice::Play(VoiceId voice, const AudioClipPtr& clip, const Playback& playback) {
    Stop(voice);
    if (!clip->IsStreamed()) return _mixer.Play(voice, {clip, &clip->Samples()}, playback);

    _stream = std::make_unique<Stream>(voice, clip->File());
    Mix_VolumeMusic(RoundToInt(Clamp01(playback.volume) * MIX_MAX_VOLUME));
    if (!_stream->music || Mix_PlayMusic(_stream->music.get(), playback.loop ? -1 : 1) != 0)
        Log::Warning("[Audio] Can't play {}: {}", clip->Name(), Mix_GetError());
}

void AudioDevice::Stop(VoiceId voice) {
    _mixer.Stop(voice);
    if (_stream && _stream->voice == voice) _stream.reset();
}

void AudioDevice::SetPaused(bool paused) {
    _mixer.SetPaused(paused);
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

}  // namespace zb
