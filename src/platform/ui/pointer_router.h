#pragma once

#include <vector>

#include "platform/core/math.h"

namespace zb {

class Graphic;
class SceneObject;

struct PointerEvent {
    Vec2 position;  ///< In Screen units.
};

/// A component that also derives from this gets the pointer's notices while it is active and enabled: those
/// for the topmost raycast target under the finger, if that is on its object or, with no handler nearer,
/// below.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger has gone, and also when a scroll view takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the finger came up over the same object and did not scroll.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class PointerRouter {
public:
    /// Every raycast target at a point of the screen, topmost first.
    static std::vector<Graphic*> Raycast(Vec2 screenPoint);
    /// The object whose handlers a press at that point would reach, or null.
    static SceneObject* ReceiverAt(Vec2 screenPoint);
    /// Called by the engine, once a frame: turns Input into notices.
    static void Route();
};

}  // namespace zb
