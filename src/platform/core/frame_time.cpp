/*
 * Advances the frame loop's scaled and unscaled times together.
 */
#include "platform/core/frame_time.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace zb {

double Time::RealSinceStart() { return Clock::Current().RealSeconds(); }

void Time::BeginFrame(double elapsedSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(elapsedSeconds);
    _unscaledNow += elapsedSeconds;
    // The cap precedes the scale: a 0.5 s frame at scale 2 gives 0.2 s.
    _deltaTime = std::min(_unscaledDeltaTime, MaxDeltaTime) * _scale;
    _now += _deltaTime;
}

}  // namespace zb
