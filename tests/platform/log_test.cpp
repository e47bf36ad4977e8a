#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace zb {
namespace {

using testing::EndsWith;

TEST(Log, WhatComesFromOutsideIsCutToAReadableLine) {
    const CapturedLog log;
    Log::Warning("[Test] {}", std::string(1'000'000, 'x'));
    EXPECT_LE(log.LongestLine(), Log::MaxLineBytes + 30);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "xxx... (1000007 bytes in all)"));

    EXPECT_EQ(Log::Excerpt("a line\r\nand\tanother\x1b[2J"), "a line  and another [2J");
    const std::string excerpt = Log::Excerpt(std::string(Log::MaxExcerptBytes - 1, 'x') + "é and more");
    EXPECT_EQ(excerpt, std::string(Log::MaxExcerptBytes - 1, 'x') + "... (210 bytes in all)")
        << "a character cut in two";
    EXPECT_EQ(Log::Excerpt(""), "");
    EXPECT_EQ(fmt::format("{}, {}, {}", Log::Size(32 << 20), Log::Size(1536), Log::Size(1000)),
              "32 MiB, 1536 bytes, 1000 bytes");
}

}  // namespace
}  // namespace zb
