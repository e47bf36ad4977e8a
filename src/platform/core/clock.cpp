/*
 * Supplies time from the system unless another clock is installed. The installed pointer is
 * atomic, so one thread may swap it while others read.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace zb {
namespace {

class SystemClock final : public Clock {
public:
    double RealSeconds() const override { return SecondsSinceBoot() - _start; }

    std::int64_t UnixMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The offset includes daylight saving time; a failed conversion counts as UTC.
        return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    /// Unlike the steady clock, this one counts the time for which the device slept.
    static double SecondsSinceBoot() {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    // Taken when Current is first called, which is therefore the zero of RealSeconds.
    double _start = SecondsSinceBoot();
};

std::atomic<const Clock*> installed;

}  // namespace

const Clock& Clock::Current() {
    static const SystemClock system;
    // Read once, so an Install(nullptr) between the test and the use can't produce a null
    // reference.
    const Clock* clock = installed;
    return clock ? *clock : system;
}

void Clock::Install(const Clock* clock) { installed = clock; }

}  // namespace zb
