#include "foundation/routines/main_thread_dispatcher.h"

#include <mutex>
#include <queue>

#include "foundation/registry/kept_object.h"

namespace zb {
namespace {

std::recursive_mutex queueMutex;
std::queue<Action> queue;

}  // namespace

void MainThreadDispatcher::Init() { CreateKept<MainThreadDispatcher>("MainThreadDispatcher"); }

void MainThreadDispatcher::Run(Action action) {
    if (!action) return;
    const std::scoped_lock lock(queueMutex);
    queue.push(std::move(action));
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(queueMutex);
    while (!queue.empty()) {
        const Action action = std::move(queue.front());
        queue.pop();
        action();
    }
}

}  // namespace zb
