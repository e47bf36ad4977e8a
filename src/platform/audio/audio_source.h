#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace zb {

/// Plays one clip at a time, and is silent while the application is paused.
class AudioSource final : public Component {
public:
    // These take effect at the next Play.
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    /// From the clip's beginning, in place of whatever was playing.
    void Play();
    void Stop();
    /// Goes by the engine's clock, not the sound card's, so it answers the same with no device.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;
    std::uint64_t Voice() { return Handle<AudioSource>(*this).Key(); }

    double _endsAt = 0;
};

}  // namespace zb
