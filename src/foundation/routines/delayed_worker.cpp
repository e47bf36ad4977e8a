/*
 * Turns a wait and an action into a routine on one of two hosts, each made on first use. One is
 * kept across scenes and the other goes with its scene, so the chosen host decides how long a
 * pending action can live.
 */
#include "foundation/routines/delayed_worker.h"

#include "foundation/registry/kept_object.h"

namespace zb {
namespace {

Routine CallWhenOver(Wait wait, Action action) {
    co_await wait;
    if (action) action();
}

}  // namespace

RoutineHandle DelayedWorker::CallAfter(float delay, Action action, LifeType type) {
    DelayedWorker& host = type == LifeType::App ? AppInstance() : SceneInstance();
    return host.StartRoutine(CallWhenOver(Seconds(delay), std::move(action)));
}

RoutineHandle DelayedWorker::CallAtFrameEnd(Action action) {
    return SceneInstance().StartRoutine(CallWhenOver(EndOfFrame(), std::move(action)));
}

void DelayedWorker::Kill(const RoutineHandle& routine) { SceneInstance().StopRoutine(routine); }

DelayedWorker& DelayedWorker::AppInstance() {
    if (!_appInstance) _appInstance = CreateKept<DelayedWorker>("AppDelayedWorker");
    return *_appInstance;
}

DelayedWorker& DelayedWorker::SceneInstance() {
    // The handle is empty again once its object is gone, so a new scene gets a new host.
    if (!_sceneInstance) _sceneInstance = SceneObject::Create("SceneDelayedWorker").Add<DelayedWorker>();
    return *_sceneInstance;
}

}  // namespace zb
