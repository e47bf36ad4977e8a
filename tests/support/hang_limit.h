#pragma once

#include <unistd.h>

namespace zb {

/// Ends the test's process if a file operation hangs, as one on a pipe would, for as long as it lives.
struct HangLimit {
    explicit HangLimit(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangLimit() { ::alarm(0); }
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;
};

}  // namespace zb
