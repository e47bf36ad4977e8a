#pragma once

#include <memory>

#include "platform/audio/mixer.h"

namespace zb {

/// The sound card, open for as long as this exists. Without one of these, sources keep their time and
/// nothing is decoded or heard. Make it before any clip is loaded. Main thread only.
class AudioDevice {
public:
    /// `gainDb` is added to the whole mix. With no sound card it plays on in silence.
    explicit AudioDevice(float gainDb);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null unless one is open.
    static AudioDevice* Current() { return _current; }

    /// Throws FatalError if the file can't be decoded.
    AudioSamples Decode(const Path& file) const;
    void Play(VoiceId voice, const AudioClipPtr& clip, const Playback& playback);
    void Stop(VoiceId voice);
    void SetPaused(bool paused);

private:
    struct Stream;

    static inline AudioDevice* _current = nullptr;

    Mixer _mixer;
    std::unique_ptr<Stream> _stream;
};

}  // namespace zb
