#pragma once

#include "foundation/registry/service_locator.h"

namespace zb {

/// The player's lives, which come back with the wall clock. Main thread only.
class LifeHelper final : public ServiceBehaviour {
public:
    static constexpr int MaxLifeCount = 5;
    /// In seconds.
    static constexpr int LifeGainInterval = 1800;

    static void Init();

    int GetCurrentLifeCount() const;
    /// Takes any count from 0 up (below 0 stores 0), and leaves the refill period alone.
    void SetCurrentLifeCount(int value);
    bool HasLife() const { return GetCurrentLifeCount() > 0; }
    void LoseLife();
    void AddLife(int count);
    void FullLife() { SetCurrentLifeCount(MaxLifeCount); }

    int GetLifeTimerStart() const;
    void StartLifeTimer();
    /// -1 while the lives are full.
    int GetSecondsUntilNextLife() const;

    void TriggerTrackers() const;

private:
    void OnFirstFrame() override { Setup(); }
    void Setup();
    void Check();
    int PeriodStart() const;
};

}  // namespace zb
