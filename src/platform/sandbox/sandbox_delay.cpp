/*
 * Runs delayed actions as routines on one shared object that outlasts scene changes and is made
 * anew if its handle has gone empty.
 */
#include "platform/sandbox/sandbox_delay.h"

#include "platform/scene/scene_object.h"

namespace zb::sandbox {
namespace {

Routine RunLater(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

void After(float seconds, Action action) {
    static Handle<Component> host;
    if (!host) {
        host = SceneObject::Create("SandboxServices").Add<Component>();
        host->Object().KeepAcrossScenes();
    }
    host->StartRoutine(RunLater(seconds, std::move(action)));
}

}  // namespace zb::sandbox
