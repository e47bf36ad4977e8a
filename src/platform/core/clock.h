#pragma once

#include <atomic>
#include <cstdint>

namespace zb {

/// Where all time comes from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the start; never jumps and never stops.
    virtual double RealSeconds() const = 0;
    /// The device's wall clock, which its owner may set to anything.
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;

    /// The installed clock, or the system's.
    static const Clock& Current();
    /// Null goes back to the system's clock. The caller keeps `clock` alive while it is installed.
    static void Install(const Clock* clock);
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(std::int64_t unixMilliseconds) : _startMilliseconds(unixMilliseconds) {}

    void Advance(double seconds) { _seconds += seconds; }
    /// Sets the wall clock forward or back, as its owner might; real time is not affected.
    void ShiftWallClock(std::int64_t seconds) { _startMilliseconds += seconds * 1000; }

    double RealSeconds() const override { return _seconds; }
    std::int64_t UnixMilliseconds() const override {
        return _startMilliseconds + static_cast<std::int64_t>(_seconds * 1000);
    }
    int UtcOffsetSeconds() const override { return 0; }

private:
    std::atomic<std::int64_t> _startMilliseconds;
    std::atomic<double> _seconds = 0;
};

}  // namespace zb
