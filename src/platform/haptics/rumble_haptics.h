#pragma once

#include "platform/haptics/haptics.h"

namespace zb {

/// Stands in for a phone's motor with the rumble of a game controller, where there is one.
class RumbleHaptics final : public Haptics {
public:
    void Initialize() override;
    void PlayPreset(HapticPreset preset) override;
    void PlayEmphasis(float amplitude, float frequency) override;
};

}  // namespace zb
