#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace zb {

/// How long a delayed action may wait: a Scene one dies unrun with its scene.
enum class LifeType { Scene, App };

/// Runs actions later, on the main thread.
class DelayedWorker final : public Component {
public:
    /// After `delay` seconds of game time, and never in this frame.
    static RoutineHandle CallAfter(float delay, Action action, LifeType type);
    /// When this frame has been drawn.
    static RoutineHandle CallAtFrameEnd(Action action);
    /// Cancels an action of the scene's host.
    static void Kill(const RoutineHandle& routine);

    static DelayedWorker& AppInstance();
    static DelayedWorker& SceneInstance();

private:
    static inline Handle<DelayedWorker> _appInstance;
    static inline Handle<DelayedWorker> _sceneInstance;
};

}  // namespace zb
