/*
 * Runs numbered jobs in forked copies of this process. The parent forks until the limit is
 * reached, waits for whichever child ends first and then fills the free place. A child hands back
 * its text through a pipe and its success through its exit status. Results that come too early are
 * kept until all the lower numbers have been reported.
 */
#include "playtest/child_processes.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace zb::playtest {
namespace {

struct Child {
    int job;
    int output;
};

void Check(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Counts the processors that this process is allowed to use, which may be fewer than the machine
// has.
std::size_t UsableProcessors() {
    cpu_set_t usable;
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
}

/// The result fits into the pipe, so the child can end before anybody reads it.
[[noreturn]] void RunAsChild(const std::function<JobResult(int)>& run, int job, int output) {
    JobResult result;
    try {
        result = run(job);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    const bool written =
        write(output, result.text.data(), std::min<std::size_t>(result.text.size(), PIPE_BUF)) >= 0;
    std::exit(written && result.succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Call it only after the child has ended, when its text is already in the pipe. A child that died
// without writing gives an empty text.
JobResult Collect(const Child& child, int status) {
    std::array<char, PIPE_BUF> text;
    const ssize_t length = read(child.output, text.data(), text.size());
    close(child.output);
    return {WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS,
            std::string(text.data(), std::max<ssize_t>(length, 0))};
}

}  // namespace

void RunInChildProcesses(int count, std::optional<int> atOnce, const std::function<JobResult(int job)>& run,
                         const std::function<void(int job, const JobResult&)>& report) {
    // At least one, since with no child started there would be nothing to wait for.
    const std::size_t limit = atOnce ? static_cast<std::size_t>(std::max(*atOnce, 1)) : UsableProcessors();
    std::map<pid_t, Child> running;
    std::map<int, JobResult> finished;
    for (int started = 0, reported = 0; reported < count;) {
        for (; started < count && running.size() < limit; ++started) {
            int ends[2];
            Check(pipe(ends) == 0, "pipe");
            // Otherwise the child would inherit unwritten output and print it a second time when
            // it exits.
            std::fflush(nullptr);
            const pid_t id = fork();
            Check(id >= 0, "fork");
            if (id == 0) RunAsChild(run, started, ends[1]);
            // While this end stayed open, reading from a child that wrote nothing would never meet
            // the end of the pipe.
            close(ends[1]);
            running[id] = {started, ends[0]};
        }

        int status = 0;
        const pid_t ended = wait(&status);
        Check(ended >= 0, "wait");
        if (const auto child = running.extract(ended))
            finished[child.mapped().job] = Collect(child.mapped(), status);
        // If jobs 2 and 1 end before job 0, nothing is reported until 0 ends; then 0, 1 and 2
        // follow at once.
        for (; finished.contains(reported); ++reported) report(reported, finished[reported]);
    }
}

}  // namespace zb::playtest
