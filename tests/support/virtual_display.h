#pragma once

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/process.h"

namespace zb {

/// An X server of the test's own, for the real game to open its window on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int tries = 0; !_server.Output().ends_with('\n'); ++tries) {
            if (tries == 1500) throw std::runtime_error("Xvfb did not start.");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    /// Asked to end, and not killed, so that it removes its socket.
    ~VirtualDisplay() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    /// The value for DISPLAY.
    std::string Name() const { return ":" + std::to_string(std::stoi(_server.Output())); }

private:
    Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "600x1000x24"}};
};

}  // namespace zb
