#pragma once

namespace zb {

/// The device clock, in the 32-bit units that the save record stores.
struct TimeUtil {
    static int GetNowSecondsUtc();
    /// The local date and time, counted as if they were UTC.
    static int GetNowSecondsLocal();
    static int GetDayCountSinceEpoch();
    static int GetDaysPassedSince(int day);
};

}  // namespace zb
