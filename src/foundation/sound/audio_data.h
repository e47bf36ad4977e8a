#pragma once

#include <vector>

#include "foundation/sound/audio_type.h"
#include "platform/audio/audio_clip.h"

namespace zb {

/// The resource "AudioData": the clips of each kind of sound. A kind has at most one entry.
struct AudioData {
    struct Entry {
        AudioType type = AudioType::None;
        std::vector<AudioClipPtr> clips;
    };

    std::vector<Entry> entries;
};

}  // namespace zb
