/*
 * Takes actions from any thread under a lock and drains them in OnFrame, which needs the component
 * that Init makes.
 */
#include "foundation/routines/main_thread_dispatcher.h"

#include "foundation/registry/kept_object.h"

namespace zb {

void MainThreadDispatcher::Init() { CreateKept<MainThreadDispatcher>("MainThreadDispatcher"); }

void MainThreadDispatcher::Run(Action action) {
    if (!action) return;
    const std::scoped_lock lock(_queueLock);
    _queue.push(std::move(action));
}

void MainThreadDispatcher::OnFrame() {
    const std::scoped_lock lock(_queueLock);
    while (!_queue.empty()) {
        // Moved out and popped before it runs, since the action may push to this queue.
        const Action action = std::move(_queue.front());
        _queue.pop();
        action();
    }
}

}  // namespace zb
