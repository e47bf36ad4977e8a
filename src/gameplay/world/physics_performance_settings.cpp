/*
 * Picks solver iteration counts and a warmup time by device tier, with more iterations on stronger
 * devices.
 */
#include "gameplay/world/physics_performance_settings.h"

#include "foundation/device/device_performance_classifier.h"

namespace zb {

PhysicsPerformanceSettings PhysicsPerformanceSettingsProvider::GetSettings(DevicePerformanceTier tier) {
    switch (tier) {
        case DevicePerformanceTier::Low: return {10, 3, 50, 10, 2};
        case DevicePerformanceTier::Mid: return {20, 6, 100, 25, 2};
        case DevicePerformanceTier::High: return {50, 12, 200, 50, 2};
    }
    // A tier outside the three gets this set, whose warmup lasts 0.5 seconds instead of 2.
    return {16, 4, 50, 8, 0.5f};
}

}  // namespace zb
