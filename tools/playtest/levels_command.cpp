/*
 * Checks the levels of one collection, each in a child process, and prints a line of JSON per
 * level. The parent reads the level count, turns job numbers into level numbers and prints what
 * the children return. A child sets up its own folders, links the collection into them and fakes
 * the device if asked, and only then launches the game, so that the launch finds all of it in
 * place.
 */
#include "playtest/levels_command.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "gameplay/levels/collection_folder.h"
#include "gameplay/levels/level_collection_helper.h"
#include "platform/core/errors.h"
#include "platform/device/device.h"
#include "platform/storage/folders.h"
#include "playtest/child_processes.h"
#include "playtest/level_check.h"

namespace zb::playtest {
namespace {

const std::string CollectionUnderTest = "playtest";

/// As the game judges a downloaded one; its levels are judged as they are played.
int CountLevels(const Path& collection) {
    try {
        return CollectionFolder::ReadMetaData(collection).levelCount;
    } catch (const std::exception& reason) {
        throw FatalError(fmt::format("Can't use {}: {}", collection.string(), reason.what()));
    }
}

/// The game finds it where it would have downloaded it to.
void InstallCollection(const Path& collection) {
    const Path installed = LevelCollectionHelper::GetExtractedCollectionPath(CollectionUnderTest);
    std::filesystem::create_directories(installed.parent_path());
    // The target has to be absolute, because a relative one would be resolved from the link's own
    // folder and not from the working directory. The call throws if the name is already taken, so
    // the data folder must be a fresh one.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(collection), installed);
    LevelCollectionHelper::SetForcedCollectionName(CollectionUnderTest);
}

void PretendTier(DevicePerformanceTier tier) {
    switch (tier) {
        case DevicePerformanceTier::Low: Device::Pretend({.memoryMb = 2048, .processorCount = 2}); break;
        case DevicePerformanceTier::Mid: Device::Pretend({.memoryMb = 6144, .processorCount = 6}); break;
        case DevicePerformanceTier::High: Device::Pretend({.memoryMb = 16384, .processorCount = 8}); break;
    }
    // The classifier derives the tier from the pretended hardware, so if its thresholds move, the
    // run ends here and does not check the wrong tier.
    if (DevicePerformanceClassifier::GetTier() != tier) throw std::logic_error("The tier could not be set.");
}

std::string ToJson(const LevelReport& report) {
    // Made an array from the start, so that a report without attempts prints [] and not null.
    nlohmann::ordered_json attempts = nlohmann::ordered_json::array();
    for (const Attempt& attempt : report.attempts)
        attempts.push_back({{"won", attempt.won}, {"movesUsed", attempt.movesUsed}});
    return nlohmann::ordered_json{{"level", report.level},
                                  {"stands", report.stands},
                                  {"won", report.won},
                                  {"movesUsed", report.movesUsed},
                                  {"moveCount", report.moveCount},
                                  {"inView", report.inView},
                                  {"wins", std::ranges::count(report.attempts, true, &Attempt::won)},
                                  {"attempts", attempts}}
        .dump();
}

/// Runs in a child process.
JobResult CheckOneLevel(const LevelsOptions& options, int level, std::uint64_t seed) {
    Log::Redirect([level](LogLevel severity, std::string_view message) {
        if (severity >= LogLevel::Error) fmt::print(stderr, "Level {}: {}\n", level, message);
    });
    // Declared before the simulation, and so destroyed after it. The collection is linked into
    // these folders, so they must come first.
    const TemporaryFolders folders;
    InstallCollection(options.collection);
    if (options.tier) PretendTier(*options.tier);

    Simulation simulation(seed);
    LaunchGame("");
    std::optional<LevelReport> checked;
    const CheckOptions check{.maxAttempts = options.attempts, .aim = options.aim, .playAll = options.playAll};
    Guarded([&] { checked = CheckLevel(simulation, level, check); });
    // If the check did not finish, a report with nothing but the level number stands in, which
    // counts as failed.
    const LevelReport report = checked.value_or(LevelReport{.level = level});
    simulation.GetEngine().Quit();
    // With all attempts played, their number would not tell which one won.
    if (report.won && report.attempts.size() > 1 && !options.playAll)
        fmt::print(stderr, "Level {}: won at attempt {}.\n", level, report.attempts.size());
    // With playAll, five losses out of five still count as played; otherwise a win is needed.
    const bool played = checked && (options.playAll || report.won);
    return {report.stands && report.inView && played && Log::ExceptionCount() == 0, ToJson(report)};
}

}  // namespace

bool RunLevels(const LevelsOptions& given, std::uint64_t seed) {
    LevelsOptions options = given;
    if (options.collection.empty())
        options.collection = Folders::BuiltInData() / "Levels" / LevelCollectionHelper::DefaultCollectionName;
    const int levelCount = CountLevels(options.collection);
    // With --only 7 there is one job, and job 0 is level 7; without it, job 0 is level 1. An empty
    // collection fails the next test, as 1 > 0.
    const int first = options.only.value_or(1);
    if (first < 1 || first > levelCount) throw FatalError(fmt::format("There is no level {}.", first), 2);

    bool allPassed = true;
    RunInChildProcesses(
        options.only ? 1 : levelCount, options.jobs,
        [&](int job) { return CheckOneLevel(options, first + job, seed); },
        [&](int job, const JobResult& result) {
            const int level = first + job;
            // A finished child returns at least a JSON object, so empty text means that it died.
            if (result.text.empty()) fmt::print(stderr, "Level {}: the game crashed.\n", level);
            fmt::print("{}\n", result.text.empty() ? ToJson({.level = level}) : result.text);
            std::fflush(stdout);
            allPassed &= result.succeeded;
        });
    return allPassed;
}

}  // namespace zb::playtest
