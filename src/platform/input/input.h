#pragma once

#include "platform/input/screen.h"

namespace zb {

/// The one finger, as it stands for this frame. Main thread only.
class Input {
public:
    /// In Screen units.
    static Vec2 PointerPosition();
    static bool IsHeld();
    /// True for the one frame in which the finger went down.
    static bool WasPressed();
    /// True for the one frame in which it came up; never the frame of the press.
    static bool WasReleased();

    /// For whatever drives the game: tells where the finger is and whether it is down.
    static void Report(Vec2 position, bool held);
    /// Called by the engine. Takes in what was reported, up to the first press or release.
    static void BeginFrame();
};

}  // namespace zb
