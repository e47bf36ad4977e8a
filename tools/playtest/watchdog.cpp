/*
 * Checks the running game's saved state, its analytics events and its screen, and throws at the
 * first rule that is broken. What earlier checks saw is kept in the object, so the same one has to
 * be used throughout a run for levels, attempts and still periods to be compared over time.
 */
#include "playtest/watchdog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "platform/core/frame_time.h"
#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "playtest/game_state.h"

namespace zb::playtest {
namespace {

constexpr double LongestStillScreenSeconds = 3 * 60;
constexpr double LongestAttemptSeconds = 30 * 60;

void Require(bool holds, const char* trouble) {
    if (!holds) throw std::runtime_error(trouble);
}

/// What is on the screen, apart from the countdowns, which tick on a stuck screen too.
std::string ScreenSignature() {
    auto state = nlohmann::json::parse(DescribeGameState());
    // A text with a colon, such as "04:59", is taken for a countdown and dropped, so a change in
    // it alone doesn't count as progress.
    std::erase_if(state["texts"].get_ref<nlohmann::json::array_t&>(), [](const nlohmann::json& text) {
        return text.get<std::string>().find(':') != std::string::npos;
    });
    return state.dump();
}

}  // namespace

void Watchdog::Check() {
    Require(Log::ExceptionCount() == 0, "an exception was logged");
    CheckPlayerState();
    // Comes before the progress check, so that an attempt started since the last call resets its
    // timer before that is tested.
    ReadNewEvents();
    CheckProgress();
}

void Watchdog::CheckPlayerState() {
    Require(SaveData::Coins() >= 0, "the coins are negative");
    Require(SaveData::PrelevelRocket() >= 0, "the rockets are negative");
    Require(SaveData::LifeCount() >= 0 && SaveData::LifeCount() <= LifeHelper::MaxLifeCount,
            "the lives are out of range");
    // The same level again is fine, but 4 after 5 throws. As the mark starts at 1, so does a first
    // level below 1.
    Require(SaveData::Level() >= _level, "the level went back");
    _level = SaveData::Level();
}

void Watchdog::CheckProgress() {
    if (std::string screen = ScreenSignature(); screen != _screen) {
        _screen = std::move(screen);
        _screenChangedAt = Time::Now();
    }
    Require(Time::Now() - _screenChangedAt < LongestStillScreenSeconds, "the screen is stuck");
    // Without the analytics service no attempt is ever seen to start.
    Require(_startedAttempts.empty() || Time::Now() - _attemptStartedAt < LongestAttemptSeconds,
            "no level starts any more");
}

void Watchdog::ReadNewEvents() {
    const Path file = Folders::StandInState() / "analytics.jsonl";
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing || size == _eventBytesRead) return;

    std::ifstream events(file);
    // A file shorter than what was read has been replaced: with 500 bytes read, a size of 800
    // resumes at 500, but 200 starts again from 0. The attempts already seen are kept even then.
    const bool wasStartedAfresh = size < _eventBytesRead;
    events.seekg(wasStartedAfresh ? 0 : static_cast<std::streamoff>(_eventBytesRead));
    for (std::string line; std::getline(events, line);) CheckEvent(line);
    _eventBytesRead = size;
}

void Watchdog::CheckEvent(const std::string& line) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object()) return;  // The remains of a launch that was killed.
    const std::string name = event.at("name");
    // Looked up only when called, so other events needn't have a try_id.
    const auto attempt = [&] { return event.at("params").at("try_id").get<std::string>(); };
    if (name == "level_start") {
        Require(_startedAttempts.insert(attempt()).second, "an attempt started twice");
        _attemptStartedAt = Time::Now();
    } else if (name == "level_complete" || name == "level_fail") {
        // Both endings share one set, so an attempt that is completed and then failed is caught as
        // well.
        Require(_endedAttempts.insert(attempt()).second, "an attempt ended twice");
    }
}

}  // namespace zb::playtest
