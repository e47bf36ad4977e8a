/*
 * Raises the solver iterations of a set of objects, waits a number of physics steps, then lowers
 * them to the normal values for the device's tier.
 */
#include "gameplay/world/physics_warmup.h"

#include "foundation/device/device_performance_classifier.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/physics_performance_settings.h"
#include "platform/core/frame_time.h"
#include "platform/physics/rigid_body.h"

namespace zb {
namespace {

void SetIterations(const std::vector<Handle<BaseObject>>& objects, int iterations, int velocityIterations) {
    for (const Handle<BaseObject>& object : objects) {
        // Objects can be destroyed during the wait, so each handle is checked again on every pass.
        if (!object) continue;
        object->rb->SetSolverIterations(iterations);
        object->rb->SetSolverVelocityIterations(velocityIterations);
    }
}

}  // namespace

void PhysicsWarmup::RunWarmup(const std::vector<Handle<BaseObject>>& objects) {
    StartRoutine(WarmupRoutine(objects));
}

// Takes the list by value because the routine outlives the call that started it.
Routine PhysicsWarmup::WarmupRoutine(std::vector<Handle<BaseObject>> objects) {
    const auto settings =
        PhysicsPerformanceSettingsProvider::GetSettings(DevicePerformanceClassifier::GetTier());
    SetIterations(objects, settings.WarmupSolverIterations, settings.WarmupSolverVelocityIterations);
    // Two seconds at a step of 0.02 give 100 steps; at least one step always runs.
    const int steps = std::max(RoundToInt(settings.WarmupSeconds / Time::FixedDeltaTime), 1);
    for (int step = 0; step < steps; ++step) co_await NextStep();
    SetIterations(objects, settings.NormalSolverIterations, settings.NormalSolverVelocityIterations);
}

}  // namespace zb
