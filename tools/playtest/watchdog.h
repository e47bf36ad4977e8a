#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace zb::playtest {

/// Watches a running game for what must never happen, whatever the player does.
class Watchdog {
public:
    /// Throws std::runtime_error, saying what is wrong.
    void Check();
    int AttemptCount() const { return static_cast<int>(_startedAttempts.size()); }

private:
    void CheckPlayerState();
    void CheckProgress();
    void ReadNewEvents();
    void CheckEvent(const std::string& line);

    int _level = 1;
    std::string _screen;
    double _screenChangedAt = 0;
    double _attemptStartedAt = 0;
    std::uintmax_t _eventBytesRead = 0;
    std::set<std::string> _startedAttempts;
    std::set<std::string> _endedAttempts;
};

}  // namespace zb::playtest
