/*
 * Keeps a source's playing time on the engine's unscaled clock and leaves the sound to the
 * AudioDevice, if there is one.
 */
#include "platform/audio/audio_source.h"

#include <limits>

#include "platform/audio/audio_device.h"
#include "platform/core/frame_time.h"

namespace zb {

void AudioSource::Play() {
    if (!clip || pitch <= 0) return Stop();
    // A 3 second clip at pitch 1.5 ends 2 seconds from now; a looping one ends only through Stop.
    _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->Length() / pitch;
    if (AudioDevice* device = AudioDevice::Current()) device->Play(Voice(), clip, {volume, pitch, loop});
}

void AudioSource::Stop() {
    _endsAt = 0;
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(Voice());
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < _endsAt; }

void AudioSource::OnPause(bool paused) {
    if (AudioDevice* device = AudioDevice::Current()) device->SetPaused(paused);
}

}  // namespace zb
