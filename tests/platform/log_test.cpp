/*
 * Checks that text from outside stays one readable line in the log: what is too long is cut with a
 * note of its full size, control characters become spaces, and malformed UTF-8 becomes replacement
 * characters.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace zb {
namespace {

using testing::EndsWith;

TEST(Log, WhatComesFromOutsideIsCutToAReadableLine) {
    const CapturedLog log;
    Log::Warning("[Test] {}", std::string(1'000'000, 'x'));
    EXPECT_LE(log.LongestLine(), Log::MaxLineBytes + 30);
    // The size is that of the whole line: 1000000 letters and the 7 bytes of "[Test] ".
    EXPECT_TRUE(log.Has(LogLevel::Warning, "xxx... (1000007 bytes in all)"));

    const std::pair<std::string, std::string> excerpts[] = {
        {"a line\r\nand\tanother\x1b[2J", "a line  and another [2J"},
        {"caf\xE9 and \xC2\x9B"
         "2J, \xC2\xA0"
         "caf\xC3\xA9 \xF0\x9F\x8E\xAF",
         "caf\uFFFD and  2J, \u00A0caf\u00E9 \U0001F3AF"},
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82",
         "\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD"},
    };
    for (const auto& [text, excerpt] : excerpts) EXPECT_EQ(Log::Excerpt(text), excerpt);
    // The two bytes of "é" would straddle the limit, so the whole character is dropped. The size
    // still counts it: 199 + 2 + 9 = 210.
    const std::string excerpt = Log::Excerpt(std::string(Log::MaxExcerptBytes - 1, 'x') + "é and more");
    EXPECT_EQ(excerpt, std::string(Log::MaxExcerptBytes - 1, 'x') + "... (210 bytes in all)")
        << "a character cut in two";
    EXPECT_EQ(Log::Excerpt(""), "");
    EXPECT_EQ(fmt::format("{}, {}, {}", Log::Size(32 << 20), Log::Size(1536), Log::Size(1000)),
              "32 MiB, 1536 bytes, 1000 bytes");
}

}  // namespace
}  // namespace zb
