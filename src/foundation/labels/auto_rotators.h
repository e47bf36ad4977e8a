#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zb {

/// Ticks its object round clockwise in quarter turns, starting upright each time it is shown.
class ClockAutoRotator final : public Component {
public:
    /// The rest and the tick together.
    float durationPerQuarter = 1;

private:
    void OnEnable() override;

    Sequence _rotateSequence;
};

/// Turns its object steadily, counter-clockwise, in game time.
class JapaneseSunAutoRotator final : public Component {
public:
    float degreesPerSecond = 45;

private:
    void OnFrame() override;
};

}  // namespace zb
