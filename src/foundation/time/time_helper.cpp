#include "foundation/time/time_helper.h"

#include "foundation/registry/kept_object.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"

namespace zb {

void TimeHelper::CreateInstance() { CreateKept<TimeHelper>("TimeHelper"); }

void TimeHelper::OnFirstFrame() { StartRoutine(TickRoutine()); }

Routine TimeHelper::TickRoutine() {
    while (true) {
        const auto milliseconds = static_cast<double>(Clock::Current().UnixMilliseconds() % 1000);
        co_await RealSeconds(static_cast<float>((1000 - milliseconds) / 1000));
        // A listener's fault must not stop the lives from ever coming back.
        Guarded([this] { OnTick.Invoke(); });
    }
}

}  // namespace zb
