#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace zb {

/// `Exception` is a fault of the program that the engine caught; see Guarded().
enum class LogLevel { Info, Warning, Error, Exception };

/// Writes whole lines to standard error. Any thread may log. A line is cut at MaxLineBytes, but what comes
/// from outside (an answer's body, a name in a downloaded archive) goes in as an Excerpt, which stays
/// readable.
class Log {
public:
    static constexpr std::size_t MaxLineBytes = 4096, MaxExcerptBytes = 200;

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

    /// The beginning of the text, on one line, in UTF-8: control characters become spaces, bytes that are not
    /// UTF-8 the replacement character, and what is cut is counted.
    static std::string Excerpt(std::string_view text);
    /// "64 MiB", "512 KiB" or "300 bytes"; the largest unit that divides it.
    static std::string Size(std::uint64_t bytes);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    /// Sends the lines to `sink` instead, one at a time; an empty sink restores standard error.
    static void Redirect(Sink sink);
    static int ExceptionCount();
};

}  // namespace zb
