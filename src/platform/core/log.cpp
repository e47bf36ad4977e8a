#include "platform/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace zb {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> exceptionCount;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    if (level == LogLevel::Exception) ++exceptionCount;
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) return currentSink(level, message);
    std::fputs(fmt::format("{}: {}\n", Prefixes[static_cast<size_t>(level)], message).c_str(), stderr);
}

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

int Log::ExceptionCount() { return exceptionCount; }

}  // namespace zb
