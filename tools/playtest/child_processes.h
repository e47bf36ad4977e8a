#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zb::playtest {

struct JobResult {
    bool succeeded = false;
    /// A line or so; empty if the job's process died.
    std::string text;
};

/// Runs the jobs 0 to `count` - 1, each in a copy of this process and `atOnce` at a time (by default as many
/// as there are processors), and reports them in their order. This process must not have started any thread.
void RunInChildProcesses(int count, std::optional<int> atOnce, const std::function<JobResult(int job)>& run,
                         const std::function<void(int job, const JobResult&)>& report);

}  // namespace zb::playtest
