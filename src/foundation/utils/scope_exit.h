#pragma once

#include <utility>

namespace zb {

/// Runs an action on every way out of a scope: a return, an exception, or the stopping of a routine.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() { _action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action _action;
};

}  // namespace zb
