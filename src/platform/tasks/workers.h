#pragma once

#include <functional>
#include <stop_token>

namespace zb {

/// The threads behind tasks. The game starts a handful in a launch, and they spend their time waiting, so
/// each job simply gets a thread. Any thread may call.
class Workers {
public:
    /// The job counts as BackgroundWork while it runs. It must not throw, and must end soon after `stop`.
    static void Start(std::stop_source stop, std::function<void()> job);
    /// Stops every job, and any that those start meanwhile, and waits for them. Not from a job.
    static void StopAll();
};

}  // namespace zb
