#pragma once

#include "platform/core/event.h"

namespace zb {

/// Runs frames. Its host, a window or a Simulation, decides when. One to a process.
class Engine {
public:
    Engine();
    /// Destroys every object, then raises OnShutdown.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One whole frame; `draw`, if any, is called when the picture is ready. Does nothing while paused.
    void RunFrame(const Action& draw = {});

    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Tells the game what a phone would before ending it: focus loss, pause, then quit.
    void Quit();

    /// For services of the engine layer that must stop their threads or close a device.
    static Event<>& OnShutdown();

private:
    void RunPhysicsSteps();

    double _lastFrameAt;
    double _unsimulatedTime = 0;
    bool _hasFocus = true;
    bool _paused = false;
    bool _hasQuit = false;
};

}  // namespace zb
