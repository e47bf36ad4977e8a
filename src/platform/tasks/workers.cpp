#include "platform/tasks/workers.h"

#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/background_work.h"

namespace zb {
namespace {

class Worker {
public:
    Worker(std::stop_source stop, std::function<void()> job)
        : _stop(std::move(stop)), _thread([this, job = std::move(job)] {
              job();
              _work.reset();
              _done = true;
          }) {}

    void Stop() { _stop.request_stop(); }
    bool IsDone() const { return _done; }

private:
    std::stop_source _stop;
    std::optional<BackgroundWork> _work{std::in_place};
    std::atomic<bool> _done = false;
    std::jthread _thread;
};

std::mutex mutex;
std::list<Worker> workers;
bool stopping = false;

/// The caller joins them by dropping the list, outside the lock, since a job may be starting another.
std::list<Worker> StopAndTakeAll() {
    const std::scoped_lock lock(mutex);
    stopping = !workers.empty();
    for (Worker& worker : workers) worker.Stop();
    return std::move(workers);
}

}  // namespace

void Workers::Start(std::stop_source stop, std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    workers.remove_if([](const Worker& worker) { return worker.IsDone(); });
    if (stopping) stop.request_stop();
    workers.emplace_back(std::move(stop), std::move(job));
}

void Workers::StopAll() {
    while (!StopAndTakeAll().empty()) continue;
}

}  // namespace zb
