#pragma once

#include <memory>
#include <string>

namespace zb {

class Engine;

/// Hosts the engine in a window that behaves like a phone's screen.
class DesktopWindow {
public:
    /// `icon` names a picture under data/art/. Throws FatalError without a display or OpenGL ES 3.
    DesktopWindow(const std::string& title, const std::string& icon);
    ~DesktopWindow();

    /// Lets F1 show and hide the debug panel. The engine must exist.
    void EnableDebugPanel();

    /// Runs frames until the window is closed, the process is told to end or the game quits; then quits the
    /// engine.
    void Run(Engine& engine);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace zb
