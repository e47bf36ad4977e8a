/*
 * Keeps unlimited-life time as two saved numbers, the seconds left and the end in Unix seconds,
 * and lets neither run ahead of the other. The first GetTime hooks CheckAll to the tick; from then
 * on Check reconciles the pair. A grant runs Check first and then Extend, which moves both
 * numbers. Both paths end by telling the trackers.
 */
#include "foundation/inventory/timed_inventory_helper.h"

#include <fmt/core.h>

#include "foundation/inventory/inventory_analytics_helper.h"
#include "foundation/inventory/timed_inventory_tracker_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/time/time_helper.h"
#include "foundation/time/time_util.h"
#include "foundation/utils/saturate.h"

namespace zb {
namespace {

// Takes the caller's name so that the exception says which operation met the unknown type.
void RequireDefined(TimedInventoryItemType itemType, std::string_view operation) {
    if (itemType != TimedInventoryItemType::UnlimitedLife)
        throw std::invalid_argument(
            fmt::format("{} is not defined in {}", static_cast<int>(itemType), operation));
}

}  // namespace

void TimedInventoryHelper::EnsureStarted() {
    if (_started) return;
    ServiceLocator::Get<TimeHelper>().OnTick.Add(CheckAll);
    // Set before CheckAll, which comes back here through Check and GetTime and would otherwise
    // recurse without end.
    _started = true;
    CheckAll();
}

int TimedInventoryHelper::GetTime(TimedInventoryItemType itemType) {
    EnsureStarted();
    RequireDefined(itemType, "GetTime");
    return SaveData::UnlimitedLifeTime();
}

int TimedInventoryHelper::GetEnd(TimedInventoryItemType itemType) {
    RequireDefined(itemType, "GetEnd");
    return SaveData::UnlimitedLifeEnd();
}

void TimedInventoryHelper::SetTime(TimedInventoryItemType itemType, int seconds) {
    RequireDefined(itemType, "SetTime");
    SaveData::SetUnlimitedLifeTime(seconds);
}

void TimedInventoryHelper::SetEnd(TimedInventoryItemType itemType, int unixSeconds) {
    RequireDefined(itemType, "SetEnd");
    SaveData::SetUnlimitedLifeEnd(unixSeconds);
}

void TimedInventoryHelper::CheckAll() { Check(TimedInventoryItemType::UnlimitedLife); }

// With 100 left, an end at 1100 and a clock at 1030, 70 remain and are stored. With the clock set
// back to 900, 200 would remain, so the end moves to 1000 and the 100 stay.
void TimedInventoryHelper::Check(TimedInventoryItemType itemType) {
    const int secondsLeft = GetTime(itemType);
    if (secondsLeft <= 0) return;

    const int now = TimeUtil::GetNowSecondsUtc();
    const int untilEnd = SaturatingSubtract(GetEnd(itemType), now);
    const bool clockWentBack = untilEnd > secondsLeft;
    if (clockWentBack)
        SetEnd(itemType, SaturatingAdd(now, secondsLeft));
    else
        SetTime(itemType, std::max(untilEnd, 0));
    // Reached also when the time has just dropped to 0, so listeners hear of the end once before
    // the early return takes over.
    TimedInventoryTrackerHelper::TriggerTrackers(itemType);
}

void TimedInventoryHelper::AddTime(TimedInventoryPayload payload, InventoryEarnSource source) {
    // Settles the time already run down, so that the grant is added to an up-to-date remainder.
    Check(payload.type);
    InventoryAnalyticsHelper::SendEarnEvent(payload, source);
    Extend(payload);
}

void TimedInventoryHelper::AddTimeForTest(TimedInventoryPayload payload) {
    Check(payload.type);
    Extend(payload);
}

void TimedInventoryHelper::Extend(TimedInventoryPayload payload) {
    const auto [type, seconds] = payload;
    SetTime(type, SaturatingAdd(seconds, std::max(GetTime(type), 0)));
    // An end in the past counts as now: 600 seconds granted at 5000 end at 5600.
    SetEnd(type, SaturatingAdd(seconds, std::max(GetEnd(type), TimeUtil::GetNowSecondsUtc())));
    if (type == TimedInventoryItemType::UnlimitedLife)
        ServiceLocator::Get<LifeHelper>().SetCurrentLifeCount(LifeHelper::MaxLifeCount);
    TimedInventoryTrackerHelper::TriggerTrackers(type);
}

}  // namespace zb
