#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace zb {

/// How a clip is played.
struct Playback {
    float volume = 1;
    /// A factor on the speed.
    float pitch = 1;
    bool loop = false;
};

/// Identifies who is playing. A voice plays one clip at a time.
using VoiceId = std::uint64_t;

/// Adds the effects to the music, amplifies the sum, and eases its peaks down so that it never clips.
/// Any thread may call it.
class Mixer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    /// Below this level the limiter changes nothing.
    static constexpr float Knee = 0.6f;
    /// No sample gets past this, a decibel under full scale.
    static constexpr float Ceiling = 0.89f;

    explicit Mixer(float gain) : _gain(gain) {}

    void Play(VoiceId id, std::shared_ptr<const AudioSamples> samples, const Playback& playback);
    void Stop(VoiceId id);
    /// While paused the voices are silent and keep their places.
    void SetPaused(bool paused);

    /// `frames` is interleaved stereo, and comes holding the music.
    void MixInto(std::span<float> frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioSamples> samples;
        Playback playback;
        double position = 0;
    };

    static void Add(Voice& voice, std::span<float> frames);
    void AmplifyAndLimit(std::span<float> frames);

    std::mutex _mutex;
    /// A finished voice stays until its id is used again, so that the audio thread frees nothing.
    std::vector<Voice> _voices;
    bool _paused = false;
    float _gain;
    float _envelope = 0;
};

}  // namespace zb
