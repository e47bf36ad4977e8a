/*
 * Cuts each message to a bounded length and passes it, under one mutex, to the current sink or
 * else to standard error. Excerpt() shares the shortening and then goes through the text character
 * by character to make it fit for one line. The count of exceptions is atomic and stays outside
 * the lock, so it can be read while a line is being written.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/core/utf8.h"

namespace zb {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> exceptionCount;

/// The length of the longest beginning of `text` that is at most `bytes` long and ends between characters.
std::size_t CutAt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text.size();
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte. "aé"
    // has 3 bytes; cut at 2 it would split the é, so 1 byte is kept.
    const auto isContinuation = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (bytes > 0 && isContinuation(bytes)) --bytes;
    return bytes;
}

constexpr std::string_view ReplacementCharacter = "\uFFFD";

/// C0, delete and C1: what a terminal may take for an order.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F; from C2 A0 on the characters are printable.
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string Shortened(std::string_view text, std::size_t bytes) {
    const std::size_t kept = CutAt(text, bytes);
    std::string shortened(text.substr(0, kept));
    // The note comes on top of the limit, so the result can be longer than `bytes`.
    if (kept < text.size()) shortened += fmt::format("... ({} bytes in all)", text.size());
    return shortened;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view whole) {
    static constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    if (level == LogLevel::Exception) ++exceptionCount;
    const std::string message = Shortened(whole, MaxLineBytes);
    const std::scoped_lock lock(sinkMutex);
    // The sink runs with the mutex held, which keeps lines from mixing; it must not log or call
    // Redirect() itself, since the mutex is not recursive.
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
        const std::size_t length = Utf8::CharacterLength(rest);
        const std::string_view character = rest.substr(0, length);
        // A malformed byte has length 0, but one byte must still go or the loop would never end.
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
    // Only exact multiples take a larger unit: 1536 stays "1536 bytes".
    if (bytes >= MiB && bytes % MiB == 0) return fmt::format("{} MiB", bytes / MiB);
    if (bytes >= KiB && bytes % KiB == 0) return fmt::format("{} KiB", bytes / KiB);
    return fmt::format("{} bytes", bytes);
}

}  // namespace zb
