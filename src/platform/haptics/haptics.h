#pragma once

#include "platform/core/back_end.h"

namespace zb {

enum class HapticPreset { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

/// The device's vibration motor. Main thread only.
class Haptics : public BackEnd<Haptics> {
public:
    virtual void Initialize() = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
    /// One short pulse. Both values are from 0 to 1.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

}  // namespace zb
