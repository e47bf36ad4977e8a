/*
 * Mixes mono voices into interleaved stereo, then amplifies and limits the whole sum, music
 * included, even while paused. The audio thread runs MixInto while other threads start and stop
 * voices, so _mutex guards the voices and the pause flag.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace zb {
namespace {

constexpr float SampleScale = 1.0f / 32768;
constexpr float ReleaseSeconds = 0.15f;
// 0.15 s is 6615 frames, so the envelope loses 1/6615 per frame and is down to about 37% after
// that time.
constexpr float ReleasePerFrame = 1 - 1 / (ReleaseSeconds * Mixer::SampleRate);

/// Bends the levels above the knee towards the ceiling.
float SoftenedLevel(float level) {
    constexpr float Room = Mixer::Ceiling - Mixer::Knee;
    // Continues smoothly from the knee: 0.6 stays 0.6, while 1.0 becomes about 0.855.
    return Mixer::Knee + Room * std::tanh((level - Mixer::Knee) / Room);
}

}  // namespace

void Mixer::Play(VoiceId id, std::shared_ptr<const AudioSamples> samples, const Playback& playback) {
    // Must come before the lock, since Stop takes the same non-recursive mutex.
    Stop(id);
    // Add divides by the sample count, so an empty clip must never become a voice.
    if (samples->empty() || playback.pitch <= 0) return;
    const std::scoped_lock lock(_mutex);
    _voices.push_back({id, std::move(samples), playback});
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void Mixer::MixInto(std::span<float> frames) {
    const std::scoped_lock lock(_mutex);
    if (!_paused)
        for (Voice& voice : _voices) Add(voice, frames);
    AmplifyAndLimit(frames);
}

void Mixer::Add(Voice& voice, std::span<float> frames) {
    const AudioSamples& samples = *voice.samples;
    const auto length = static_cast<double>(samples.size());
    for (std::size_t at = 0; at + Channels <= frames.size(); at += Channels) {
        if (voice.position >= length) {
            if (!voice.playback.loop) return;
            // Keeps the overshoot, so a loop doesn't drift: at length 100, position 100.5 becomes
            // 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // Position 2.25 takes three quarters of sample 2 and one quarter of sample 3; the last
        // sample blends into the first.
        const float sample = Lerp<float>(samples[index], samples[(index + 1) % samples.size()], fraction) *
                             SampleScale * voice.playback.volume;
        frames[at] += sample;
        frames[at + 1] += sample;
        voice.position += voice.playback.pitch;
    }
}

// The envelope jumps to every peak and sinks slowly, so the gain moves and the waveform keeps its shape.
void Mixer::AmplifyAndLimit(std::span<float> frames) {
    for (std::size_t at = 0; at + Channels <= frames.size(); at += Channels) {
        const float peak = _gain * std::max(std::abs(frames[at]), std::abs(frames[at + 1]));
        // Knee as the floor prevents a division by zero and leaves quiet sound at plain _gain.
        _envelope = std::max({peak, _envelope * ReleasePerFrame, Knee});
        const float gain = _gain * SoftenedLevel(_envelope) / _envelope;
        frames[at] *= gain;
        frames[at + 1] *= gain;
    }
}

}  // namespace zb
