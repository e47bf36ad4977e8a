#pragma once

#include <atomic>

namespace zb {

/// Exists for as long as another thread is doing something that takes real time and that the game may be
/// waiting for. A simulated clock keeps to real time meanwhile, so that budgets mean what they say.
class BackgroundWork {
public:
    BackgroundWork() { ++_count; }
    ~BackgroundWork() { --_count; }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    static bool InFlight() { return _count > 0; }

private:
    static inline std::atomic<int> _count = 0;
};

}  // namespace zb
