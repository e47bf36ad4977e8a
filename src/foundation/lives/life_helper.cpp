#include "foundation/lives/life_helper.h"

#include "foundation/lives/life_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/registry/kept_object.h"
#include "foundation/time/time_helper.h"
#include "foundation/time/time_util.h"
#include "foundation/utils/saturate.h"

namespace zb {

void LifeHelper::Init() { CreateKept<LifeHelper>("LifeHelper"); }

void LifeHelper::Setup() { ServiceLocator::Get<TimeHelper>().OnTick.Add(*this, &LifeHelper::Check); }

int LifeHelper::GetCurrentLifeCount() const { return SaveData::LifeCount(); }

void LifeHelper::SetCurrentLifeCount(int value) {
    SaveData::SetLifeCount(value);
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

int LifeHelper::GetSecondsUntilNextLife() const {
    if (GetCurrentLifeCount() == MaxLifeCount) return -1;
    return Saturate(std::int64_t{GetLifeTimerStart()} - TimeUtil::GetNowSecondsUtc() + LifeGainInterval);
}

void LifeHelper::Check() {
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
