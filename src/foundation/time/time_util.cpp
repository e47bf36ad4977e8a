#include "foundation/time/time_util.h"

#include "foundation/utils/saturate.h"
#include "platform/core/clock.h"

namespace zb {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

std::int64_t UnixSeconds() { return Clock::Current().UnixMilliseconds() / 1000; }

}  // namespace

int TimeUtil::GetNowSecondsUtc() { return Saturate(UnixSeconds()); }

int TimeUtil::GetNowSecondsLocal() { return Saturate(UnixSeconds() + Clock::Current().UtcOffsetSeconds()); }

int TimeUtil::GetDayCountSinceEpoch() { return Saturate(UnixSeconds() / SecondsPerDay); }

int TimeUtil::GetDaysPassedSince(int day) { return SaturatingSubtract(GetDayCountSinceEpoch(), day); }

}  // namespace zb
