#pragma once

#include <mutex>
#include <queue>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace zb {

/// Hands work from any thread to the main thread, which runs it once a frame in the order of arrival.
class MainThreadDispatcher final : public Component {
public:
    static void Init();
    /// Any thread. An action that is added by a running action joins the same drain.
    static void Run(Action action);

private:
    void OnFrame() override;

    /// Drained with its lock held, which the main thread may take again from inside a running action.
    static inline std::queue<Action> _queue;
    static inline std::recursive_mutex _queueLock;
};

}  // namespace zb
