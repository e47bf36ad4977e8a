#pragma once

#include "platform/core/event.h"

namespace zb {

/// Tells listeners about the lives. A listener is a method of `owner` or a function, of one int; adding one
/// calls its whole list.
class LifeTrackerHelper {
public:
    template <class Owner, class Listener>
    static void AddLifeCountTracker(Owner& owner, Listener listener) {
        OnLifeCountChanged.Add(owner, std::move(listener));
        TriggerLifeCountTrackers();
    }
    static void RemoveLifeCountTracker(const Tracked& owner) { OnLifeCountChanged.Remove(owner); }
    static void TriggerLifeCountTrackers();

    /// These get the seconds until the next life, or -1 while the lives are full.
    template <class Owner, class Listener>
    static void AddLifeTimerTracker(Owner& owner, Listener listener) {
        OnLifeTimerChanged.Add(owner, std::move(listener));
        TriggerLifeTimerTrackers();
    }
    static void RemoveLifeTimerTracker(const Tracked& owner) { OnLifeTimerChanged.Remove(owner); }
    static void TriggerLifeTimerTrackers();

private:
    static inline Event<int> OnLifeCountChanged;
    static inline Event<int> OnLifeTimerChanged;
};

}  // namespace zb
