/*
 * Passes a component's requests on to Lifecycle and RoutineScheduler.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_object.h"

namespace zb {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Handlers still run while a component is being destroyed; a routine started there would
    // outlive the StopAllRoutines that came before them.
    if (_destroyed) return {};
    if (!_object->IsActiveInHierarchy()) {
        Log::Error("A routine can't start on the inactive object \"{}\".", _object->Name());
        return {};
    }
    // Set before the start, because the routine's first stretch runs inside Start and may already
    // call StopAllRoutines.
    _hostsRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { RoutineScheduler::Stop(*this, routine); }

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) RoutineScheduler::StopAll(*this);
}

}  // namespace zb
