/*
 * Runs a table of pretended devices through the classifier, each from an empty cache, to pin which
 * rule wins when several could apply. It then changes the device without clearing the cache, to
 * show that the tier found first stays.
 */
#include "foundation/device/device_performance_classifier.h"
#include "platform/device/device.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using enum DevicePerformanceTier;

TEST(DeviceTier, TheFirstRuleThatAppliesDecides) {
    const CapturedLog log;
    // The rows sit on both sides of a limit: 8192 with 8 is High, while 8191 or 7 gives Mid. A
    // zero does not count as a low value, so {0, 6} is Mid and not Low.
    const std::pair<DeviceInfo, DevicePerformanceTier> cases[]{
        {{8192, 8}, High},
        {{8191, 8}, Mid},
        {{8192, 7}, Mid},
        {{3072, 8}, Low},
        {{8192, 4}, Low},
        {{0, 6}, Mid},
        {{4096, 0}, Mid},
        {{.memoryMb = 12288, .processorCount = 8, .graphicsName = "Adreno 619"}, Mid},
        {{2048, 2, " Pixel 8 Pro "}, High},
        {{.model = "Pixel 8", .graphicsName = "Mali-G52"}, Low},
        {{8192, 8, "moto edge 40"}, High},
        {{8192, 8, "moto edge", "my moto e"}, Low},
        {{8192, 8, "Moto E13"}, Low},
    };
    for (const auto& [device, tier] : cases) {
        Device::Pretend(device);
        DevicePerformanceClassifier::ClearCache();
        EXPECT_EQ(DevicePerformanceClassifier::GetTier(), tier)
            << DevicePerformanceClassifier::GetDebugInfo();
    }
    // The last row left Low in the cache. This device was High in the first row, so Low here can
    // only come from the cache.
    Device::Pretend({8192, 8});
    EXPECT_EQ(DevicePerformanceClassifier::GetTier(), Low) << "it is cached";
}

}  // namespace
}  // namespace zb
