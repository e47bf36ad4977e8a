#pragma once

#include "foundation/registry/service_locator.h"
#include "platform/core/event.h"

namespace zb {

/// The once-a-second clock. Missed ticks are not made up for: timers compare against the device clock.
class TimeHelper final : public ServiceBehaviour {
public:
    static void CreateInstance();

    /// In the first frame after each whole second of the device clock.
    Event<> OnTick;

private:
    void OnFirstFrame() override;
    Routine TickRoutine();
};

}  // namespace zb
