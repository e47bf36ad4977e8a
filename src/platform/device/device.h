#pragma once

#include <string>

namespace zb {

/// What is not known is 0 or empty.
struct DeviceInfo {
    int memoryMb = 0;
    int processorCount = 0;
    std::string model{};
    std::string name{};
    std::string processorType{};
    std::string graphicsName{};
    int graphicsMemoryMb = 0;
    std::string operatingSystem{};
};

/// The machine that the program runs on. Main thread only.
class Device {
public:
    /// Read from the system at the first call.
    static const DeviceInfo& Info();
    /// How the user's locale parts whole numbers from fractions.
    static std::string DecimalSeparator();

    /// For the renderer, which alone can tell.
    static void SetGraphics(std::string name, int memoryMb = 0);
    /// For tools and tests that must behave as another machine would.
    static void Pretend(DeviceInfo info);
};

}  // namespace zb
