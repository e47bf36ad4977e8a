#pragma once

#include <string>
#include <string_view>

namespace zb {

enum class DevicePerformanceTier { Low, Mid, High };

std::string_view ToString(DevicePerformanceTier tier);

/// Sorts the device into a tier by its model, graphics chip, memory and processor count. Main thread only.
class DevicePerformanceClassifier {
public:
    static constexpr int LowRamThresholdMb = 3072;
    static constexpr int HighRamThresholdMb = 8192;
    static constexpr int LowCpuCoreThreshold = 4;
    static constexpr int HighCpuCoreThreshold = 8;

    /// Worked out once; Mid if that fails.
    static DevicePerformanceTier GetTier();
    static void ClearCache();
    static std::string GetDebugInfo();

private:
    static DevicePerformanceTier GetTierInternal();

    static inline bool hasCachedTier = false;
    static inline DevicePerformanceTier cachedTier = DevicePerformanceTier::Mid;
};

}  // namespace zb
