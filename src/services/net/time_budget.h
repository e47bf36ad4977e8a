#pragma once

#include "platform/core/frame_time.h"

namespace zb {

/// Seconds of real time that several downloads share.
class TimeBudget {
public:
    explicit TimeBudget(float seconds) : _seconds(seconds) {}

    double Spent() const { return Time::RealSinceStart() - _startedAt; }
    float Remaining() const { return static_cast<float>(_seconds - Spent()); }

private:
    double _seconds;
    double _startedAt = Time::RealSinceStart();
};

}  // namespace zb
