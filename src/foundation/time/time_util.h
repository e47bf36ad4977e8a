#pragma once

namespace zb {

/// The device clock, in the 32-bit units that the save record stores.
struct TimeUtil {
    /// The time that the saved timers count by. A launch starts it at the device clock, or at the latest time
    /// that the saved timers hold if the clock is behind that; from then on only the clock that the device's
    /// setting can't move advances it. So a clock set back for a while lets no time pass, and one put right
    /// again adds none: a launch counts the time since the last one from where the timers left off.
    static int GetNowSecondsUtc();
    /// The local date and time, counted as if they were UTC.
    static int GetNowSecondsLocal();
    static int GetDayCountSinceEpoch();
    static int GetDaysPassedSince(int day);
};

}  // namespace zb
