/*
 * Runs the game as a separate process against a local server that offers newer level collections,
 * then checks which collection is installed and played. A test publishes a version, launches the
 * game with a script of taps and waits, and reads the log, the installed files and the events
 * sent. The player's folders last from one launch to the next within a test, so later launches
 * build on what earlier ones installed or refused. Version numbers show in the number of balls,
 * which lets the script tell on screen which collection is in play.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/storage/resources.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/killed_launch.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/recorded.h"

namespace zb {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Whole launches of a player whose store has newer versions of the default collection.
class CollectionUpdateLaunches : public testing::Test {
protected:
    /// Gives the log.
    std::string Launch(const std::string& script) {
        // The log is the process's error output. A failed script is reported here, yet the log is
        // still returned for the checks that follow.
        const ProcessResult result = RunScript(script, server.SettingsJson());
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.errors;
    }

    /// Announces the version, whose archive comes that long after it is asked for.
    void Publish(int version, std::string archive, double delaySeconds = 0) {
        // The version is part of the file name, so requests for one version's archive can be
        // counted apart from the others.
        const std::string zipName = fmt::format("levels-{}.zip", version);
        server.ServeObject(
            "collections_v1/prod-14/info.json",
            {fmt::format(R"({{"latestVersion": {}, "latestZipName": "{}"}})", version, zipName)});
        // The delay is set for the archive alone; the announcement above is served without one.
        server.ServeObject("collections_v1/prod-14/" + zipName,
                           {.body = std::move(archive), .delaySeconds = delaySeconds});
    }

    /// The shipped levels over and over, each with as many balls as the version, plus 70.
    static FileTree Collection(int version, int levelCount) {
        // The same arguments give the same files, so a test can call this again to compare what is
        // on disk with what was published.
        FileTree files = {
            {"metadata.json",
             fmt::format(R"({{"version": {}, "levelCount": {}, "loopList": [1]}})", version, levelCount)}};
        for (int level = 1; level <= levelCount; ++level) {
            // There are 100 shipped levels to draw on, so the numbers wrap: level 100 uses
            // Level100 and level 101 uses Level1 again.
            Json text = ParseJson(
                Resources::Require(fmt::format("Levels/prod-14/Level{}.txt", (level - 1) % 100 + 1)));
            // Version 2 gives 72 balls and version 3 gives 73, which is what the scripts and
            // Played look for.
            text["moveCount"] = 70 + version;
            files[fmt::format("Level{}.txt", level)] = text.dump();
        }
        return files;
    }

    /// Killed right after its `killAfter`th file operation in the levels' folder (never for 0); the
    /// operations are listed in `trace` if one is given.
    ProcessResult LaunchKilled(const std::string& script, int killAfter, const Path& trace = {}) {
        const Path settingsFile = folders.Root() / "settings.json";
        Files::Replace(settingsFile, server.SettingsJson());
        return KilledLaunch(folders.Root(), script, killAfter, false, trace, {"--settings", settingsFile},
                            Levels());
    }

    static Path Levels() { return Folders::PersistentData() / "levels"; }
    static Path Installed() { return Levels() / "prod-14" / "extracted"; }

    // Describes the most recent level start, so a level must have been started before this is
    // called.
    static std::string Played() {
        const Json start = Sent("level_start").back();
        return fmt::format("{} v{}, {} balls", start["level_collection_name"].get<std::string>(),
                           start["level_collection_version"].get<int>(), start["remaining_moves"].get<int>());
    }

    TemporaryFolders folders;
    LoopbackServer server;
};

TEST_F(CollectionUpdateLaunches, AGoodArchiveLateInTheBudgetIsInstalledAtTheFirstLaunch) {
    const struct {
        int levelCount;
        double arrivesAfter;
    } cases[] = {{500, 6.8}, {1998, 7.5}};
    for (const auto& [levelCount, arrivesAfter] : cases) {
        SCOPED_TRACE(levelCount);
        // Clears what the previous case left, so that each case is a first launch with nothing
        // installed.
        std::filesystem::remove_all(folders.Root());
        Publish(2, DeflatedZipOf(Collection(2, levelCount)), arrivesAfter);
        const std::string log = Launch("wait 25\n expect 72");
        EXPECT_THAT(log, HasSubstr("[RemoteCollection] Update successful for prod-14, version=2"));
        EXPECT_EQ(Played(), "prod-14 v2, 72 balls");
    }
}

TEST_F(CollectionUpdateLaunches, AnArchiveWithoutACollectionToPlayLeavesTheInstalledOnePlaying) {
    Publish(2, ZipOf(Collection(2, 3)));
    // Installs version 2, the collection the refused archive must leave in place.
    Launch("wait 16\n expect 72");

    // Packs the right files one folder too deep, with an entry for the folder itself, as happens
    // when a folder is zipped instead of its contents.
    FileTree packedWithItsFolder = {{"prod-14/", ""}};
    for (const auto& [name, bytes] : Collection(3, 3)) packedWithItsFolder["prod-14/" + name] = bytes;
    Publish(3, ZipOf(packedWithItsFolder));
    const std::string play = "wait 12\n tap PlayButton\n wait 1\n tap Play\n wait 5\n expect 72";
    const std::string refused = Launch(play);
    EXPECT_THAT(refused,
                HasSubstr("warning: [RemoteCollection] Zip download & install failed for prod-14: The "
                          "archive holds no collection to play: its files are in the folder "
                          "\"prod-14\", not at the top"));
    EXPECT_THAT(refused, Not(HasSubstr("Update successful for prod-14, version=")));
    EXPECT_EQ(Played(), "prod-14 v2, 72 balls");

    // The refusal is remembered across launches. The count of 1 covers both launches, so the
    // second one did not ask for the archive.
    EXPECT_THAT(Launch(play), HasSubstr("prod-14 v3 was refused before: levels-3.zip is not fetched again."));
    EXPECT_EQ(server.CountRequests("levels-3.zip"), 1);
    EXPECT_EQ(Played(), "prod-14 v2, 72 balls");
}

TEST_F(CollectionUpdateLaunches, AnUpdateKilledAfterAnyFileOperationLeavesOneWholeCollectionToPlay) {
    Publish(2, ZipOf(Collection(2, 3)));
    Launch("wait 12");
    // The state with version 2 installed, to which each round below returns.
    const FileTree before = ReadTree(Levels());
    // Each launch below starts a level, which costs a life.
    const Path save = Folders::PersistentData() / "save.json";
    const std::string player = Files::Read(save).value();
    Publish(3, ZipOf(Collection(3, 3)));
    const Path trace = folders.Root() / "operations.txt";
    // A run without a kill, which lists the operations of a full update. Their number sets how
    // many rounds follow.
    ASSERT_EQ(LaunchKilled("wait 12", 0, trace).exitCode, 0);
    // Makes sure that the traced run did install version 3; otherwise the list would not cover a
    // whole update.
    ASSERT_EQ(ReadTree(Installed()), Collection(3, 3));
    const int operations = static_cast<int>(TracedOperations(trace).size());
    // With too few operations the loop would pass while testing next to nothing.
    ASSERT_GT(operations, 10);

    const std::string play = "wait 6\n tap PlayButton\n wait 1\n tap Play\n wait 5\n";
    for (int killAfter = 1; killAfter <= operations; ++killAfter) {
        SCOPED_TRACE(killAfter);
        // Removed before it is written anew, since writing the old files alone would leave behind
        // extra ones from the last round.
        std::filesystem::remove_all(Levels());
        WriteTree(Levels(), before);
        Files::Replace(save, player);
        EXPECT_EQ(LaunchKilled("wait 12", killAfter).exitCode, KilledExitCode);
        // Whole trees are compared, so a mix of the two versions or a missing file fails. Either
        // version will do, as the kill may come before or after the switch.
        const FileTree left = ReadTree(Installed());
        EXPECT_TRUE(left == Collection(2, 3) || left == Collection(3, 3)) << left.size() << " files";
        // Offline, so that what the kill left is what is played.
        const ProcessResult relaunch = RunScript(play, R"({"storeHost": ""})");
        EXPECT_EQ(relaunch.exitCode, 0) << relaunch.errors;
        // What is played has to match what was found on disk, so the relaunch may neither repair
        // nor replace it unnoticed.
        EXPECT_EQ(Played(), left == Collection(3, 3) ? "prod-14 v3, 73 balls" : "prod-14 v2, 72 balls");
    }
}

}  // namespace
}  // namespace zb
