#pragma once

#include "foundation/sound/audio_helper.h"

namespace zb {

/// Lets an animation's events play effects.
class AnimationAudio final : public Component {
public:
    void Play(AudioType type) { ServiceLocator::Get<AudioHelper>().PlaySfx(type); }
};

}  // namespace zb
