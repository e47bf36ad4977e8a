#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace zb {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Mono, at the mixer's rate.
using AudioSamples = std::vector<std::int16_t>;

/// An Ogg Vorbis file under data/audio/, named without its extension. A missing or broken one is a
/// FatalError.
class AudioClip {
public:
    /// Decoded now, so that playing it costs nothing; not at all without an AudioDevice.
    static AudioClipPtr LoadEffect(const std::string& name);
    /// Decoded bit by bit as it plays. One such clip plays at a time, and always at its own pitch.
    static AudioClipPtr LoadStreamed(const std::string& name);

    const std::string& Name() const { return _name; }
    Path File() const;
    /// In seconds.
    double Length() const { return _length; }
    bool IsStreamed() const { return _isStreamed; }
    const AudioSamples& Samples() const { return _samples; }

private:
    AudioClip(std::string name, bool isStreamed);

    std::string _name;
    bool _isStreamed;
    double _length;
    AudioSamples _samples;
};

}  // namespace zb
