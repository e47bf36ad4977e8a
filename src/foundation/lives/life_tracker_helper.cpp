/*
 * Fetches the current value from the LifeHelper service on each trigger, so that service must
 * exist before a listener is added.
 */
#include "foundation/lives/life_tracker_helper.h"

#include "foundation/lives/life_helper.h"

namespace zb {

void LifeTrackerHelper::TriggerLifeCountTrackers() {
    OnLifeCountChanged.Invoke(ServiceLocator::Get<LifeHelper>().GetCurrentLifeCount());
}

void LifeTrackerHelper::TriggerLifeTimerTrackers() {
    OnLifeTimerChanged.Invoke(ServiceLocator::Get<LifeHelper>().GetSecondsUntilNextLife());
}

}  // namespace zb
