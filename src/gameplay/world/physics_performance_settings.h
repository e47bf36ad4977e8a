#pragma once

namespace zb {

enum class DevicePerformanceTier;

/// How hard the solver works on each object, while a new pile settles and afterwards.
struct PhysicsPerformanceSettings {
    int NormalSolverIterations;
    int NormalSolverVelocityIterations;
    int WarmupSolverIterations;
    int WarmupSolverVelocityIterations;
    float WarmupSeconds;
};

class PhysicsPerformanceSettingsProvider {
public:
    static PhysicsPerformanceSettings GetSettings(DevicePerformanceTier tier);
};

}  // namespace zb
