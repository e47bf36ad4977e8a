#pragma once

#include "foundation/sound/audio_data.h"

namespace zb {

/// The files are quiet, so that a whole collapse fits under full scale. This brings ordinary play up to a
/// healthy loudness, and leaves the rare pile-up to the limiter.
inline constexpr float SoundGainDb = 10;

/// The resource "AudioData".
AudioData BuildSoundTable();

}  // namespace zb
