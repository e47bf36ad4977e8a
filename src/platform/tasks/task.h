#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/tasks/workers.h"

namespace zb {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

/// Work that throws this ends as cancelled instead of failed.
class TaskCancelled : public std::runtime_error {
public:
    explicit TaskCancelled(const std::string& message = "The task was cancelled.")
        : std::runtime_error(message) {}
};

/// The outcome of work on another thread. Copies refer to the same work, which goes on without them and is
/// cancelled when the engine shuts down. Any thread may ask.
template <class T = void>
class Task {
public:
    /// `work` takes a std::stop_token, and returns a T or throws a std::exception.
    template <class Work>
    static Task Run(Work work) {
        Task task;
        Workers::Start(task._state->stop, [task, work = std::move(work)] { task.Complete(work); });
        return task;
    }

    /// A task that is over already.
    template <class Error>
    static Task Failed(const Error& error) {
        Task task;
        task.Complete([&](const std::stop_token&) -> T { throw error; });
        return task;
    }

    TaskStatus Status() const { return _state->status; }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
    /// Asks the work to stop, without waiting for that.
    void Cancel() const { _state->stop.request_stop(); }

    // These two block until the task is over: a routine waits for IsCompleted first.

    /// Throws what the work threw.
    const auto& Result() const {
        if (const std::exception_ptr error = Error()) std::rethrow_exception(error);
        return _state->result;
    }
    /// Null if it succeeded.
    std::exception_ptr Error() const {
        _state->status.wait(TaskStatus::Running);
        return _state->error;
    }

    bool operator==(const Task&) const = default;

private:
    struct State {
        std::stop_source stop;
        /// Written last: the rest may be read once this has left Running.
        std::atomic<TaskStatus> status = TaskStatus::Running;
        std::conditional_t<std::is_void_v<T>, std::monostate, T> result{};
        std::exception_ptr error;
    };

    Task() = default;

    template <class Work>
    void Complete(const Work& work) const {
        TaskStatus status = TaskStatus::Succeeded;
        try {
            if constexpr (std::is_void_v<T>)
                work(_state->stop.get_token());
            else
                _state->result = work(_state->stop.get_token());
        } catch (const TaskCancelled&) {
            _state->error = std::current_exception();
            status = TaskStatus::Cancelled;
        } catch (const std::exception&) {
            _state->error = std::current_exception();
            status = TaskStatus::Failed;
        }
        _state->status = status;
        _state->status.notify_all();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// What a task's error has to say; empty for none.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
        return {};
    } catch (const std::exception& thrown) {
        return thrown.what();
    }
}

}  // namespace zb
