/*
 * Connects three kinds of label to the life and unlimited-life events. Each subscribes in
 * OnEnable, which also fills its text at once, and unsubscribes in OnDisable, so a disabled label
 * gets no updates.
 */
#include "foundation/lives/life_trackers.h"

#include "foundation/inventory/timed_inventory_tracker_helper.h"
#include "foundation/lives/life_tracker_helper.h"
#include "foundation/time/format_utils.h"

namespace zb {

void LifeCountTracker::OnEnable() {
    LifeTrackerHelper::AddLifeCountTracker(*this, &LifeCountTracker::UpdateText);
}

void LifeCountTracker::OnDisable() { LifeTrackerHelper::RemoveLifeCountTracker(*this); }

void LifeCountTracker::UpdateText(int count) { countText->SetText(std::to_string(count)); }

void LifeTimerTracker::OnEnable() {
    LifeTrackerHelper::AddLifeTimerTracker(*this, &LifeTimerTracker::UpdateText);
}

void LifeTimerTracker::OnDisable() { LifeTrackerHelper::RemoveLifeTimerTracker(*this); }

void LifeTimerTracker::UpdateText(int seconds) {
    // Full lives arrive as -1, and a period that has just run out as 0; both read FULL. Any
    // positive number is shown as a time.
    timeText->SetText(seconds <= 0 ? "FULL" : FormatUtils::FormatSecondsTime(seconds));
}

void UnlimitedLifeTimerTracker::OnEnable() {
    TimedInventoryTrackerHelper::AddTracker(TimedInventoryItemType::UnlimitedLife, *this,
                                            &UnlimitedLifeTimerTracker::UpdateText);
}

void UnlimitedLifeTimerTracker::OnDisable() {
    TimedInventoryTrackerHelper::RemoveTracker(TimedInventoryItemType::UnlimitedLife, *this);
}

void UnlimitedLifeTimerTracker::UpdateText(int seconds) {
    // Keeps a negative remainder from reaching the formatter; it shows as 0 seconds.
    timeText->SetText(FormatUtils::FormatSecondsTime(std::max(seconds, 0)));
}

}  // namespace zb
