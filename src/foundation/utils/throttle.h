#pragma once

#include <map>

#include "platform/core/frame_time.h"

namespace zb {

/// Lets a few requests of each key pass in a window of real time. The window does not slide: it opens with
/// its first request, and a dropped request neither counts nor moves it.
template <class Key>
class Throttle {
public:
    /// Whether this request is to be dropped; otherwise it is counted.
    bool Drops(Key key, float windowLength, int allowedCount) {
        const double now = Time::RealSinceStart();
        const auto window = _windows.find(key);
        if (window == _windows.end() || now - window->second.windowStart > windowLength) {
            _windows[key] = {now, 1};
            return false;
        }
        if (window->second.count >= allowedCount) return true;
        ++window->second.count;
        return false;
    }

private:
    struct Window {
        double windowStart;
        int count;
    };

    std::map<Key, Window> _windows;
};

}  // namespace zb
