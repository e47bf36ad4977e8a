#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/simulation.h"
#include "platform/storage/folders.h"

namespace zb {

/// Collects the log instead of printing it, and fails the test if an exception was logged but not expected.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// How many lines of that level contain `text`.
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Has(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    /// In bytes.
    std::size_t LongestLine() const;
    void ExpectExceptions(int count) { _expectedExceptions = count; }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    int _expectedExceptions = 0;
};

/// A running engine with nothing in it, over empty folders. Call LaunchGame for the game itself.
class EngineTest : public testing::Test {
protected:
    TemporaryFolders folders;
    CapturedLog log;
    Simulation sim;
};

}  // namespace zb
