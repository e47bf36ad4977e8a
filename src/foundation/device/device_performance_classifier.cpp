/*
 * Sorts the device into a tier and remembers the answer. GetTier returns the cached tier or has
 * GetTierInternal work one out: the device's texts are normalized and searched for known names
 * first, and memory and processor count decide only where no list does. A failure gives Mid, which
 * is cached like any other result until ClearCache. The cache is plain static state without a
 * lock, so calls must not overlap.
 */
#include "foundation/device/device_performance_classifier.h"

#include <algorithm>
#include <array>

#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace zb {
namespace {

// Matched as parts of the fingerprint, so an entry must be in lower case and also covers longer
// names: "redmi 9" alone would catch "redmi 9a".
constexpr std::array LowEndDevices{"sm-t220",       "sm-t225",    "sm-a02",     "sm-a03",     "sm-a04",
                                   "sm-a05",        "redmi 9",    "redmi 9a",   "redmi 9c",   "redmi 10a",
                                   "redmi 10c",     "redmi a1",   "redmi a2",   "redmi a3",   "tecno",
                                   "infinix smart", "realme c11", "realme c21", "realme c30", "realme c31"};
// Compared with the graphics name only. "powervr rogue ge8320" doesn't contain "powervr ge", hence
// the two entries.
constexpr std::array LowEndGpus{"mali-g31",   "mali-g51",   "mali-g52",        "mali-t",     "adreno 308",
                                "adreno 505", "adreno 506", "adreno 508",      "adreno 509", "adreno 610",
                                "adreno 612", "powervr ge", "powervr rogue ge"};
constexpr std::array HighEndDevices{"sm-s",       "sm-g98",    "sm-g99",     "pixel 7",
                                    "pixel 8",    "pixel 9",   "oneplus 11", "oneplus 12",
                                    "oneplus 13", "xiaomi 13", "xiaomi 14",  "xiaomi 15"};
/// Found in phones with plenty of memory and cores, yet too slow for the high tier.
constexpr std::array SuspiciousGpus{"mali-g57", "adreno 615", "adreno 618", "adreno 619"};

/// The device's texts, trimmed and in lower case.
struct DeviceContext {
    std::string DeviceModel, DeviceName, ProcessorType, GpuName, OperatingSystem, DeviceFingerprint;
};

std::string Normalize(std::string_view text) { return ToLower(Trim(text)); }

// The outer Trim drops the space that an empty first or last text leaves behind.
std::string BuildDeviceFingerprint(const DeviceContext& device) {
    return std::string(Trim(device.DeviceModel + " " + device.DeviceName + " " + device.ProcessorType));
}

DeviceContext GetDeviceContext() {
    const DeviceInfo& info = Device::Info();
    // The values go in by position, so they must keep the order of the members. The fingerprint is
    // filled in afterwards because it is built from the normalized texts.
    DeviceContext device{Normalize(info.model), Normalize(info.name), Normalize(info.processorType),
                         Normalize(info.graphicsName), Normalize(info.operatingSystem)};
    device.DeviceFingerprint = BuildDeviceFingerprint(device);
    return device;
}

bool ContainsAny(std::string_view text, const auto& parts) {
    return std::ranges::any_of(parts, [text](const char* part) { return text.find(part) != text.npos; });
}

/// The far stronger "moto edge" begins with the same letters.
bool IsMotoE(std::string_view fingerprint) {
    constexpr std::string_view Name = "moto e";
    // "moto edge 40" is passed over for the 'd' after the match, while "moto e13" or a text that
    // ends in "moto e" counts. The search goes on after a miss because the model and the name can
    // both hold the words.
    for (auto at = fingerprint.find(Name); at != fingerprint.npos;
         at = fingerprint.find(Name, at + Name.size()))
        if (!fingerprint.substr(at + Name.size()).starts_with('d')) return true;
    return false;
}

bool IsKnownLowEnd(const DeviceContext& device) {
    return ContainsAny(device.DeviceFingerprint, LowEndDevices) || IsMotoE(device.DeviceFingerprint) ||
           ContainsAny(device.GpuName, LowEndGpus);
}

}  // namespace

std::string_view ToString(DevicePerformanceTier tier) {
    constexpr std::array Names{"Low", "Mid", "High"};
    // The names must keep the order of the enum's values; `at` throws for a value beyond them.
    return Names.at(static_cast<std::size_t>(tier));
}

DevicePerformanceTier DevicePerformanceClassifier::GetTier() {
    if (hasCachedTier) return cachedTier;
    try {
        cachedTier = GetTierInternal();
        Log::Info("[DevicePerformance] Performance tier: {}", ToString(cachedTier));
    } catch (const std::exception& error) {
        Log::Warning("DevicePerformanceClassifier failed. Defaulting to Mid. Exception: {}", error.what());
        cachedTier = DevicePerformanceTier::Mid;
    }
    hasCachedTier = true;
    return cachedTier;
}

void DevicePerformanceClassifier::ClearCache() {
    hasCachedTier = false;
    cachedTier = DevicePerformanceTier::Mid;
}

DevicePerformanceTier DevicePerformanceClassifier::GetTierInternal() {
    using enum DevicePerformanceTier;
    const DeviceContext device = GetDeviceContext();
    // Low is tested first, so a device that matches both lists is Low.
    if (IsKnownLowEnd(device)) return Low;
    if (ContainsAny(device.DeviceFingerprint, HighEndDevices)) return High;

    const int memoryMb = Device::Info().memoryMb;
    const int cores = Device::Info().processorCount;
    // A size of 0 or less counts as unknown: it doesn't make the device Low, but it can't reach
    // High either.
    if (memoryMb > 0 && memoryMb <= LowRamThresholdMb) return Low;
    if (cores < 1) return Mid;
    if (cores <= LowCpuCoreThreshold) return Low;
    // 8192 MB and 8 cores give High, but Mid if the graphics name contains "adreno 619". With 6
    // cores it is Mid whatever the graphics chip.
    const bool isStrong = memoryMb >= HighRamThresholdMb && cores >= HighCpuCoreThreshold;
    return isStrong && !ContainsAny(device.GpuName, SuspiciousGpus) ? High : Mid;
}

std::string DevicePerformanceClassifier::GetDebugInfo() {
    try {
        const DeviceInfo& info = Device::Info();
        const DeviceContext device = GetDeviceContext();
        // GetTier may answer from the cache, while the other values are read afresh.
        return fmt::format(
            "Tier: {}\nRAM: {} MB\nCPU Cores: {}\nCPU (normalized): {}\nGPU (normalized): {}\n"
            "GPU Memory: {} MB\nDevice Model (normalized): {}\nDevice Name (normalized): {}\n"
            "Device Fingerprint: {}\nOS (normalized): {}",
            ToString(GetTier()), info.memoryMb, info.processorCount, device.ProcessorType, device.GpuName,
            info.graphicsMemoryMb, device.DeviceModel, device.DeviceName, device.DeviceFingerprint,
            device.OperatingSystem);
    } catch (const std::exception& error) {
        return fmt::format("DevicePerformanceClassifier debug info failed: {}", error.what());
    }
}

}  // namespace zb
