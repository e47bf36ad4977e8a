/*
 * Describes the machine from SDL, uname and Linux's /sys and /proc files. The system is read once,
 * at the first use of RealInfo, and the record is kept. Info gives that record unless Pretend has
 * put another in front of it, while SetGraphics writes to the real one either way.
 */
#include "platform/device/device.h"

#include <SDL_cpuinfo.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <clocale>
#include <optional>
#include <sstream>

#include "platform/storage/files.h"

namespace zb {
namespace {

/// The rest of the file's first line that starts with `prefix`; empty if there is none.
std::string ReadLine(const char* file, std::string_view prefix = {}) {
    // A processor's entry in /proc/cpuinfo is about a kilobyte.
    constexpr std::size_t MaxBytes = 4 * MiB;
    std::string text;
    try {
        text = Files::Read(file, MaxBytes).value_or("");
    } catch (const std::system_error&) {
        return {};  // The device's description is only reported.
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return {};
}

DeviceInfo ReadFromSystem() {
    DeviceInfo info{.memoryMb = SDL_GetSystemRAM(),
                    .processorCount = SDL_GetCPUCount(),
                    .model = ReadLine("/sys/class/dmi/id/product_name"),
                    .processorType = ReadLine("/proc/cpuinfo", "model name\t: ")};
    if (utsname system{}; ::uname(&system) == 0) {
        info.name = system.nodename;
        info.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    return info;
}

DeviceInfo& RealInfo() {
    static DeviceInfo info = ReadFromSystem();
    return info;
}

std::optional<DeviceInfo> pretended;

}  // namespace

const DeviceInfo& Device::Info() { return pretended ? *pretended : RealInfo(); }

std::string Device::DecimalSeparator() {
    // Loads the user's locale on the side, so number formatting in the rest of the process stays
    // as it is.
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return ".";
    // Copied before the locale that owns the text is freed.
    std::string separator = ::nl_langinfo_l(RADIXCHAR, locale);
    ::freelocale(locale);
    return separator;
}

void Device::SetGraphics(std::string name, int memoryMb) {
    RealInfo().graphicsName = std::move(name);
    RealInfo().graphicsMemoryMb = memoryMb;
}

void Device::Pretend(DeviceInfo info) { pretended = std::move(info); }

}  // namespace zb
