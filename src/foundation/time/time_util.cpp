#include "foundation/time/time_util.h"

#include <algorithm>
#include <optional>

#include "foundation/player_state/save_data.h"
#include "foundation/utils/saturate.h"
#include "platform/core/clock.h"

namespace zb {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;
/// Further ahead of the clock than this, a saved time is taken for damage rather than for a clock that was
/// ahead: believing it would stop the timers at the end of the 32-bit count.
constexpr std::int64_t MaxSecondsAhead = 366 * std::int64_t{SecondsPerDay};

std::int64_t UnixSeconds() { return Clock::Current().UnixMilliseconds() / 1000; }

/// Both timers store times that the timer clock gave. The unlimited-life end less the seconds left is when
/// the two were last reconciled; a refill period began at its start.
std::int64_t LatestTimerTime() {
    const std::int64_t unlimitedSeen =
        std::int64_t{SaveData::UnlimitedLifeEnd()} - std::max(SaveData::UnlimitedLifeTime(), 0);
    return std::max<std::int64_t>(SaveData::LifeTimerStart(), unlimitedSeen);
}

/// Where the timer clock stood, and the monotonic clock with it, when this launch first asked.
struct Anchor {
    const Clock* clock;
    std::int64_t unixMilliseconds;
    std::int64_t realMilliseconds;
};

/// In whole milliseconds, as the wall clock counts, so that the two agree to the millisecond while the
/// device clock is left alone.
std::int64_t RealMilliseconds(const Clock& clock) {
    return static_cast<std::int64_t>(clock.RealSeconds() * 1000);
}

std::int64_t TimerMilliseconds() {
    static std::optional<Anchor> anchor;
    const Clock& clock = Clock::Current();
    if (!anchor || anchor->clock != &clock) {
        const std::int64_t wall = clock.UnixMilliseconds();
        // With the part of a second that the device clock shows, so that both turn the second together and
        // the tick, which comes as the device clock's does, finds a whole second gone.
        const std::int64_t latest = LatestTimerTime() * 1000 + wall % 1000;
        const bool believable = latest <= wall + MaxSecondsAhead * 1000;
        anchor = Anchor{&clock, believable ? std::max(wall, latest) : wall, RealMilliseconds(clock)};
    }
    return anchor->unixMilliseconds +
           std::max<std::int64_t>(RealMilliseconds(clock) - anchor->realMilliseconds, 0);
}

}  // namespace

int TimeUtil::GetNowSecondsUtc() { return Saturate(TimerMilliseconds() / 1000); }

int TimeUtil::GetNowSecondsLocal() { return Saturate(UnixSeconds() + Clock::Current().UtcOffsetSeconds()); }

int TimeUtil::GetDayCountSinceEpoch() { return Saturate(UnixSeconds() / SecondsPerDay); }

int TimeUtil::GetDaysPassedSince(int day) { return SaturatingSubtract(GetDayCountSinceEpoch(), day); }

}  // namespace zb
