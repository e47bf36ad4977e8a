#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace zb {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> exceptionCount;

/// The length of the longest beginning of `text` that is at most `bytes` long and ends between characters.
std::size_t CutAt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text.size();
    const auto isContinuation = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (bytes > 0 && isContinuation(bytes)) --bytes;
    return bytes;
}

constexpr std::string_view ReplacementCharacter = "\uFFFD";

/// The bytes of the well-formed UTF-8 character that `text` begins with; 0 if it begins with none.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Of each lead byte, the length and the range of the byte after it, which rules out overlong forms,
    // surrogates and what lies past U+10FFFF.
    struct Form {
        unsigned char first, last;
        std::size_t length;
        unsigned char secondLeast, secondMost;
    };
    constexpr Form Forms[] = {{0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
                              {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
                              {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
                              {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
    for (const Form& form : Forms) {
        if (lead < form.first || lead > form.last) continue;
        if (text.size() < form.length || byte(1) < form.secondLeast || byte(1) > form.secondMost) return 0;
        for (std::size_t at = 2; at < form.length; ++at)
            if ((byte(at) & 0xC0) != 0x80) return 0;
        return form.length;
    }
    return 0;
}

/// C0, delete and C1: what a terminal may take for an order.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string Shortened(std::string_view text, std::size_t bytes) {
    const std::size_t kept = CutAt(text, bytes);
    std::string shortened(text.substr(0, kept));
    if (kept < text.size()) shortened += fmt::format("... ({} bytes in all)", text.size());
    return shortened;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view whole) {
    static constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    if (level == LogLevel::Exception) ++exceptionCount;
    const std::string message = Shortened(whole, MaxLineBytes);
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) return currentSink(level, message);
    std::fputs(fmt::format("{}: {}\n", Prefixes[static_cast<size_t>(level)], message).c_str(), stderr);
}

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

int Log::ExceptionCount() { return exceptionCount; }

std::string Log::Excerpt(std::string_view text) {
    const std::string shortened = Shortened(text, MaxExcerptBytes);
    std::string excerpt;
    for (std::string_view rest = shortened; !rest.empty();) {
        const std::size_t length = Utf8Length(rest);
        const std::string_view character = rest.substr(0, length);
        rest.remove_prefix(std::max<std::size_t>(length, 1));
        if (length == 0)
            excerpt += ReplacementCharacter;
        else if (IsControl(character))
            excerpt += ' ';
        else
            excerpt += character;
    }
    return excerpt;
}

std::string Log::Size(std::uint64_t bytes) {
    constexpr std::uint64_t KiB = 1024, MiB = KiB * KiB;
    if (bytes >= MiB && bytes % MiB == 0) return fmt::format("{} MiB", bytes / MiB);
    if (bytes >= KiB && bytes % KiB == 0) return fmt::format("{} KiB", bytes / KiB);
    return fmt::format("{} bytes", bytes);
}

}  // namespace zb
