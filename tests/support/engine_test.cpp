/*
 * Keeps a test's log lines in memory under a mutex, so that other threads may log while the test
 * searches them.
 */
#include "support/engine_test.h"

#include <algorithm>

namespace zb {

CapturedLog::CapturedLog() {
    Log::Redirect([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, message);
    });
}

CapturedLog::~CapturedLog() {
    // Must come before the lines are written out below: the redirection would append them to the
    // list being walked.
    Log::Redirect({});
    EXPECT_EQ(Count(LogLevel::Exception), _expectedExceptions) << "exceptions were logged";
    if (testing::Test::HasFailure())
        for (const auto& [level, message] : _lines) Log::Write(level, message);
}

// An empty `text` is found in every line, so it counts the whole level.
int CapturedLog::Count(LogLevel level, std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) {
        return line.first == level && line.second.find(text) != std::string::npos;
    }));
}

std::size_t CapturedLog::LongestLine() const {
    const std::scoped_lock lock(_mutex);
    std::size_t longest = 0;
    for (const auto& line : _lines) longest = std::max(longest, line.second.size());
    return longest;
}

}  // namespace zb
