#pragma once

#include <functional>
#include <string>

namespace zb::playtest {

struct JobResult {
    bool succeeded = false;
    /// A line or so; empty if the job's process died.
    std::string text;
};

/// Runs the jobs 0 to `count` - 1, each in a copy of this process and as many at a time as there are
/// processors, and reports them in their order. This process must not have started any thread.
void RunInChildProcesses(int count, const std::function<JobResult(int job)>& run,
                         const std::function<void(int job, const JobResult&)>& report);

}  // namespace zb::playtest
