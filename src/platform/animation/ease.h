#pragma once

namespace zb {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress from 0 to 1 onto eased progress, which may overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace zb
