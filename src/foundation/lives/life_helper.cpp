#include "foundation/lives/life_helper.h"

#include <algorithm>

#include "foundation/lives/life_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/registry/kept_object.h"
#include "foundation/time/time_helper.h"
#include "foundation/time/time_util.h"
#include "foundation/utils/saturate.h"

namespace zb {

void LifeHelper::Init() { CreateKept<LifeHelper>("LifeHelper"); }

void LifeHelper::Setup() { ServiceLocator::Get<TimeHelper>().OnTick.Add(*this, &LifeHelper::Check); }

// A count below 0 would make the next life that the player earns give nothing; saves from before the floor
// may still hold one.
int LifeHelper::GetCurrentLifeCount() const { return std::max(SaveData::LifeCount(), 0); }

void LifeHelper::SetCurrentLifeCount(int value) {
    SaveData::SetLifeCount(std::max(value, 0));
    TriggerTrackers();
}

void LifeHelper::LoseLife() {
    const int before = GetCurrentLifeCount();
    SetCurrentLifeCount(SaturatingSubtract(before, 1));
    if (before == MaxLifeCount) StartLifeTimer();
}

void LifeHelper::AddLife(int count) {
    SetCurrentLifeCount(std::min(SaturatingAdd(GetCurrentLifeCount(), count), MaxLifeCount));
}

int LifeHelper::GetLifeTimerStart() const { return SaveData::LifeTimerStart(); }

void LifeHelper::StartLifeTimer() {
    SaveData::SetLifeTimerStart(TimeUtil::GetNowSecondsUtc());
    TriggerTrackers();
}

// A period can't have begun after now: with the clock set back it counts from now, so the next life is at
// most one period away.
int LifeHelper::PeriodStart() const { return std::min(GetLifeTimerStart(), TimeUtil::GetNowSecondsUtc()); }

int LifeHelper::GetSecondsUntilNextLife() const {
    if (GetCurrentLifeCount() == MaxLifeCount) return -1;
    return Saturate(std::int64_t{PeriodStart()} - TimeUtil::GetNowSecondsUtc() + LifeGainInterval);
}

void LifeHelper::Check() {
    // Pulled in, and no life for it: the clock going back is not time gone by.
    if (GetCurrentLifeCount() < MaxLifeCount && GetLifeTimerStart() > PeriodStart())
        SaveData::SetLifeTimerStart(PeriodStart());
    const int elapsed = SaturatingSubtract(TimeUtil::GetNowSecondsUtc(), GetLifeTimerStart());
    if (elapsed >= LifeGainInterval) {
        AddLife(elapsed / LifeGainInterval);
        // What is left over of a period is not carried into the next.
        if (GetCurrentLifeCount() < MaxLifeCount) StartLifeTimer();
    }
    TriggerTrackers();
}

void LifeHelper::TriggerTrackers() const {
    LifeTrackerHelper::TriggerLifeCountTrackers();
    LifeTrackerHelper::TriggerLifeTimerTrackers();
}

}  // namespace zb
