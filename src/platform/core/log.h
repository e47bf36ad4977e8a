#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace zb {

/// `Exception` is a fault of the program that the engine caught; see Guarded().
enum class LogLevel { Info, Warning, Error, Exception };

/// Writes whole lines to standard error. Any thread may log.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    /// Sends the lines to `sink` instead, one at a time; an empty sink restores standard error.
    static void Redirect(Sink sink);
    static int ExceptionCount();
};

}  // namespace zb
