/*
 * Runs the remote config and level collection updaters against an HTTP server on the loopback
 * address and checks what they install, cache, log and request. Most cases serve an info.json and
 * the file it announces, run an updater's routine while simulated frames go on, and then look at
 * the log and the files on disk. The cases of one test share the server, the log and the installed
 * state, so their order matters: a good version goes in first, and the failures after it must
 * leave it as it was.
 */
#include "foundation/routines/routine_runner.h"
#include "foundation/utils/version_helper.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/level_loader.h"
#include "gameplay/levels/level_test_helper.h"
#include "gameplay/levels/remote_collection_updater.h"
#include "platform/core/background_work.h"
#include "platform/core/frame_time.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "services/remote_config/remote_config_updater.h"
#include "services/services_test.h"
#include "support/archives.h"
#include "support/loopback_server.h"

namespace zb {
namespace {

// One row of a case table: the replies for info.json and for the file it names, and the log line
// they must lead to. `message` is searched for as a part of a line, so it may stop where the text
// starts to vary, and it labels the row's failures too.
struct Outcome {
    Reply info, payload;
    LogLevel level;
    std::string message;
};

class NetworkUpdates : public ServicesTest {
protected:
    // In seconds, for a whole update. It also shows in the expected text "Download timed out after
    // 2s".
    static constexpr float Budget = 2;
    // In bytes. Some cases send a body of 500,000 characters or an entry name of 60,000, so a
    // message that quoted its input whole would go past this.
    static constexpr std::size_t ReadableLine = 400;
    inline static const std::string TooLarge = "The answer is larger than 1 MiB.";

    // The members are built before this body runs, so the server is already listening and its port
    // is known.
    NetworkUpdates() { Settings::Override(server.SettingsJson()); }

    /// Frames go on meanwhile, or the simulated time would stand still.
    double Run(Routine update) {
        // Both readings come from the engine's clock, so the result is exactly 0 if that clock
        // didn't move in between. The offline test counts on this.
        const double start = Time::RealSinceStart();
        const RoutineHandle running = RoutineRunner::Instance().StartRoutine(std::move(update));
        EXPECT_TRUE(sim.RunUntil([&] { return !running.IsRunning(); }));
        return Time::RealSinceStart() - start;
    }

    // Serves both objects in the folder of the running game's version and runs one fetch to its
    // end. The file name has a space in it on purpose: ServeObject registers it as
    // "new%20config.json", and a request that escapes it differently gets a 404.
    void UpdateConfig(const Reply& info, const Reply& document) {
        const std::string folder = "config_v1/" + VersionHelper::GetVersion();
        server.ServeObject(folder + "/info.json", info);
        server.ServeObject(folder + "/new config.json", document);
        // The budget covers both downloads together. With a late info.json (1 s) and a stalled
        // document, a second budget of 2 s would end the run at 3 s, over the 2.7 s allowed here.
        EXPECT_LT(Run(RemoteConfigUpdater::FetchRoutine(Budget)), Budget + 0.7);
        // This has to hold after a failed update as well, since the failing cases come through
        // here too.
        EXPECT_TRUE(RemoteConfigUpdater::IsFetchComplete());
    }

    /// Each case is an archive of its own, which no refusal of an earlier one keeps away.
    void UpdateCollection(const Reply& info, const Reply& archive, bool forgetRefusals = true) {
        // Removing a file that isn't there is no error, so this also works before the first
        // refusal.
        if (forgetRefusals) std::filesystem::remove(summer.parent_path() / "refused.json");
        server.ServeObject("collections_v1/summer/info.json", info);
        server.ServeObject("collections_v1/summer/v.zip", archive);
        EXPECT_LT(Run(RemoteCollectionUpdater::EnsureCollectionReadyRoutine(Budget)), Budget + 0.7);
        EXPECT_TRUE(RemoteCollectionUpdater::IsFetchComplete());
    }

    // The doubled braces are fmt's escape for single ones: version 113 gives {"latestVersion":
    // 113, "latestConfigFile": "new config.json"}.
    static Reply ConfigInfo(int version) {
        return {fmt::format(R"({{"latestVersion": {}, "latestConfigFile": "new config.json"}})", version)};
    }
    // The zip has the same name for every version, so only the version tells two announcements
    // apart, and its downloads can be counted by "v.zip".
    static Reply CollectionInfo(int version) {
        return {fmt::format(R"({{"latestVersion": {}, "latestZipName": "v.zip"}})", version)};
    }
    /// Its one level has as many balls as its version, plus 70.
    static FileTree Collection(int version) {
        // The same version gives the same bytes each time, so a test can build the tree again and
        // compare it with the installed folder.
        return {
            {"metadata.json", fmt::format(R"({{"version": {}, "levelCount": 1, "loopList": [1]}})", version)},
            {"Level1.txt", LevelWithMoves(70 + version)}};
    }
    // Changes one number in a level from the game's own resources, so the rest stays a complete
    // level. A bare {"moveCount": 3} would be refused for its missing "stages", as a case below
    // shows.
    static std::string LevelWithMoves(int moves) {
        Json level = ParseJson(Resources::Require("Levels/prod-14/Level1.txt"));
        level["moveCount"] = moves;
        return level.dump();
    }
    // Half the budget, 1 s, leaves the answer in time and as much again for the download that
    // follows.
    static Reply Late(Reply reply) {
        reply.delaySeconds = Budget / 2;
        return reply;
    }

    LoopbackServer server;
    // The path of the installed files. The record of a refused archive, refused.json, lies one
    // level up, beside this folder, so ReadTree(summer) doesn't see it.
    const Path summer = Folders::PersistentData() / "levels" / "summer" / "extracted";
};

// The version in info.json decides whether to download, and the document's own version is then the
// one that counts. The second update announces 113 and delivers 111, which is older than the
// active 112: it is taken all the same, with a warning.
TEST_F(NetworkUpdates, AnAnnouncedDocumentIsCachedAndActivatedWhateverItsOwnVersion) {
    StartAnalytics();
    UpdateConfig(ConfigInfo(112), {R"({"version": 112})"});
    UpdateConfig(ConfigInfo(113), {R"({"version": 111})"});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RemoteConfig] Config version mismatch: file=111, info=113"));
    EXPECT_EQ(RemoteConfigService::ActiveSource(), ConfigSource::Remote);
    EXPECT_EQ(RemoteConfigService::LoadCached()->Version, 111);
    // Index 1 is the event of the second update. The comparison stops before the duration, which
    // differs from run to run.
    EXPECT_THAT(WriteJson(Sent("remote_config_updated").at(1)),
                testing::StartsWith(
                    R"({"config_version":111,"previous_version":112,"source":"Remote","duration_ms":)"));

    // With every rename failing, the new document can't replace the cached one. It still becomes
    // active for this run, while the cache keeps 111, the version of the last document that was
    // stored.
    Files::InjectFaults([](std::string_view operation, const Path&) { return operation == "rename"; });
    UpdateConfig(ConfigInfo(114), {R"({"version": 114})"});
    Files::InjectFaults({});
    EXPECT_EQ(RemoteConfigService::ActiveVersion(), 114);
    EXPECT_EQ(RemoteConfigService::LoadCached()->Version, 111);
}

// Version 112 goes in first. Each row then either fails at one step, from fetching info.json to
// reading the document, or announces nothing newer, and 112 must stay both active and cached.
TEST_F(NetworkUpdates, AFailedConfigUpdateKeepsTheDocument) {
    UpdateConfig(ConfigInfo(112), {R"({"version": 112})"});
    // A valid newer document, served even where info.json is the broken part. An updater that went
    // on regardless would end up with 113 active.
    const std::string newer = R"({"version": 113})";
    using enum LogLevel;
    // The order of the rows matters where one message begins another: "Failed to parse info.json:
    // " also matches the line of the last row, so it has to be counted before that row runs. The
    // last row's body is a quote and 500,000 letters, 500,001 characters in all, and the parser
    // misses the closing quote one past them, at column 500002.
    const Outcome cases[] = {
        {{.status = 404}, {newer}, Warning, "Failed to fetch info.json: The server answered with status 404"},
        {{.body = "{}", .fault = Reply::Stall},
         {newer},
         Warning,
         "Failed to fetch info.json: Download timed out after 2s"},
        {{"<html>"}, {newer}, Warning, "Failed to parse info.json: "},
        {{R"({"latestVersion": 113})"}, {newer}, Warning, "info.json missing latestConfigFile."},
        {{"null"}, {newer}, Info, "Remote version not newer: remote=, active=112"},
        {ConfigInfo(112), {newer}, Info, "Remote version not newer: remote=112, active=112"},
        {ConfigInfo(113), {R"({"version": )"}, Error, "Failed to deserialize config: "},
        {ConfigInfo(113),
         {.body = newer, .fault = Reply::CutShort},
         Warning,
         "Config download failed: transfer"},
        {Late(ConfigInfo(113)),
         {.body = newer, .fault = Reply::Stall},
         Warning,
         "Config download failed: Download timed out"},
        {{.body = "{", .fault = Reply::Endless}, {newer}, Warning, "Failed to fetch info.json: " + TooLarge},
        {ConfigInfo(113),
         {.body = "{", .fault = Reply::Endless},
         Warning,
         "Config download failed: " + TooLarge},
        {{"\"" + std::string(500'000, 'a')},
         {newer},
         Warning,
         "Failed to parse info.json: [json.exception.parse_error.101] parse error at line 1, column 500002"},
    };
    for (const Outcome& test : cases) {
        SCOPED_TRACE(test.message);
        UpdateConfig(test.info, test.payload);
        // The log is never cleared between rows, so exactly one match means that this row wrote
        // the line and no earlier row did.
        EXPECT_EQ(log.Count(test.level, "[RemoteConfig] " + test.message), 1);
        EXPECT_EQ(RemoteConfigService::ActiveVersion(), 112);
        EXPECT_EQ(RemoteConfigService::LoadCached()->Version, 112);
    }
    EXPECT_LT(log.LongestLine(), ReadableLine);
}

// Starts with nothing installed, where a 404 leaves nothing to fall back on, then installs version
// 3 and runs rows that must all leave it in place.
TEST_F(NetworkUpdates, OnlyACompletedInstallReplacesTheCollectionOrCountsAsSuccess) {
    // The updater takes the collection's name from the active config, so this comes before the
    // first update.
    Activate(R"({"defaults": {"level_collection": "summer"}})");
    UpdateCollection({.status = 404}, {});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RemoteCollection] Couldn't fetch summer/info.json: "));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "No local collection and remote info unavailable for summer."));
    UpdateCollection(CollectionInfo(3), {ZipOf(Collection(3))});
    EXPECT_TRUE(log.Has(LogLevel::Info, "[RemoteCollection] Downloading summer v3, local=none"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "[RemoteCollection] Update successful for summer, version=3"));

    const std::string newer = ZipOf(Collection(4)), failed = "Zip download & install failed for summer: ";
    FileTree many = Collection(4);
    // Level1.txt is overwritten and 1999 more are added. With metadata.json that makes 2001
    // entries, one more than the 2000 an archive may hold.
    for (int level = 1; level <= 2000; ++level) many[fmt::format("Level{}.txt", level)] = "";
    using enum LogLevel;
    // Two messages here are the beginnings of later ones, "Can't read the archive" and the one
    // ending in "../x". Their rows must stay ahead of the longer ones, or the count of one would
    // fail.
    const Outcome cases[] = {
        {CollectionInfo(3), {newer}, Info, "summer already at remote version 3"},
        {CollectionInfo(2), {newer}, Info, "summer local version newer than remote: 3 > 2"},
        {{"<html>"}, {newer}, Warning, "Failed to parse info.json for summer: "},
        {{R"({"latestVersion": 4})"}, {newer}, Warning, "Invalid info.json for summer."},
        {CollectionInfo(4), {"no archive"}, Warning, failed + "Can't read the archive"},
        {CollectionInfo(4),
         {ZipOf({{"../x", ""}})},
         Warning,
         failed + "Zip entry is outside target dir: ../x"},
        {Late(CollectionInfo(4)),
         {.body = newer, .fault = Reply::Stall},
         Warning,
         failed + "Download timed out"},
        {{.body = "{", .fault = Reply::Endless},
         {newer},
         Warning,
         "Couldn't fetch summer/info.json: " + TooLarge},
        {CollectionInfo(4),
         {.body = newer, .fault = Reply::Endless},
         Warning,
         failed + "The answer is larger than 32 MiB."},
        {CollectionInfo(4),
         {ZipOf(many)},
         Warning,
         failed + "Can't read the archive: it holds more than 2000"},
        {CollectionInfo(4),
         {ZipOf({{"../" + std::string(60'000, 'x'), ""}})},
         Warning,
         failed + "Zip entry is outside target dir: ../xxx"},
    };
    for (const Outcome& test : cases) {
        SCOPED_TRACE(test.message);
        UpdateCollection(test.info, test.payload);
        EXPECT_EQ(log.Count(test.level, "[RemoteCollection] " + test.message), 1);
        // Compares the whole folder, so a changed file, a missing one and a stray one from a
        // half-done install would all show.
        EXPECT_EQ(ReadTree(summer), Collection(3));
    }
    // The one success is the install of version 3 before the table.
    EXPECT_EQ(log.Count(Info, "Update successful"), 1);
    EXPECT_LT(log.LongestLine(), ReadableLine);
}

// Version 2 is installed and each row announces version 3 with an archive that can be downloaded
// but not used. The first update must refuse it and keep version 2 playable, and the second must
// remember the refusal and leave v.zip alone.
TEST_F(NetworkUpdates, AnArchiveWithoutACollectionToPlayLeavesTheInstalledOneAndIsNotFetchedAgain) {
    Activate(R"({"defaults": {"level_collection": "summer"}})");
    UpdateCollection(CollectionInfo(2), {ZipOf(Collection(2))});
    const FileTree good = Collection(3);
    const std::string level = good.at("Level1.txt"), metaData = good.at("metadata.json");
    // Pairs the given metadata with a good level file, so that the metadata is the only thing
    // wrong in the archive.
    const auto withMetaData = [&](const std::string& text) {
        return FileTree{{"metadata.json", text}, {"Level1.txt", level}};
    };
    // A name that ends in a slash is an entry for the folder itself, as many zip tools write it.
    FileTree topFolder = {{"summer-3/", ""}};
    for (const auto& [name, bytes] : good) topFolder["summer-3/" + name] = bytes;
    FileTree twice = good;
    // A map can't hold one key twice, so the second metadata.json gets a name of the same length
    // here and its real name only in the finished archive.
    twice["metadata.jsoX"] = R"({"version": 4, "levelCount": 1})";

    const std::string none = "The archive holds no collection to play: ";
    const std::pair<std::string, std::string> cases[] = {
        {ZipOf({}), none + "it holds no files"},
        {ZipOf({{"summer/", ""}, {"summer/levels/", ""}}), none + "it holds no files"},
        {ZipOf({{"Level1.txt", level}}), none + "there is no metadata.json"},
        {ZipOf(topFolder), none + "its files are in the folder \"summer-3\", not at the top"},
        {ZipOf(withMetaData("{\"version\": 3,")), none + "metadata.json: [json.exception.parse_error"},
        {ZipOf(withMetaData(std::string(10'000, '[') + std::string(10'000, ']'))),
         none + "metadata.json: the document is nested too deeply"},
        {ZipWithLinks(withMetaData("../../../../../etc/passwd"), {"metadata.json"}),
         none + "metadata.json: [json.exception.parse_error"},
        {ZipOf(withMetaData(R"({"version": 3, "levelCount": 0})")), none + "metadata.json: it has no levels"},
        {ZipOf(withMetaData(R"({"version": 3, "levelCount": 1, "loopList": [1, 2]})")),
         none + "metadata.json: its loop list names level 2, and the levels are 1 to 1"},
        {ZipOf(withMetaData(R"({"version": 3, "levelCount": 2})")), none + "there is no Level2.txt"},
        {ZipOf({{"metadata.json", metaData}, {"Level1.txt", R"({"moveCount": 3})"}}),
         none + "Level1.txt: the list \"stages\" is missing"},
        {ZipOf(withMetaData(R"({"version": 4, "levelCount": 1})")),
         "The archive holds version 4, not the announced 3."},
        {WithEntriesRenamed(ZipOf(twice), "metadata.jsoX", "metadata.json"),
         "Can't read the archive: it holds the file metadata.json twice"},
    };
    for (const auto& [archive, reason] : cases) {
        SCOPED_TRACE(reason);
        const std::string warning = "[RemoteCollection] Zip download & install failed for summer: " + reason;
        // Counts taken beforehand, because some rows expect the same reason, such as "it holds no
        // files". The checks below look at the increase and not at the total.
        const int fetched = server.CountRequests("v.zip"), warned = log.Count(LogLevel::Warning, warning);
        UpdateCollection(CollectionInfo(3), {archive});
        EXPECT_EQ(log.Count(LogLevel::Warning, warning), warned + 1);
        EXPECT_EQ(ReadTree(summer), Collection(2));
        const auto played = LevelLoader::LoadLevel(1);
        // 70 + 2 balls: the level comes from the installed version 2, not from the refused
        // archive.
        EXPECT_EQ(played.level.moveCount, 72);
        EXPECT_EQ(played.collectionName + " " + std::to_string(played.collectionVersion), "summer 2");

        // The same announcement again, this time with refused.json left in place. The request
        // count has to stay where the first update put it.
        UpdateCollection(CollectionInfo(3), {archive}, false);
        EXPECT_EQ(server.CountRequests("v.zip"), fetched + 1) << "fetched again";
    }
    // One line for each row, from its second update. The first update of a row finds no record,
    // since it is removed beforehand.
    EXPECT_EQ(log.Count(LogLevel::Info,
                        "[RemoteCollection] summer v3 was refused before: v.zip is not fetched "
                        "again."),
              std::size(cases));
    EXPECT_EQ(log.Count(LogLevel::Info, "Update successful"), 1);

    // A game that is newer, or a newer announcement, tries again.
    Files::Replace(summer.parent_path() / "refused.json",
                   R"({"latestVersion": 3, "latestZipName": "v.zip", "appVersion": "0.0.1"})");
    // The record names this very version and zip, but another version of the game, so it doesn't
    // count and the archive is fetched.
    UpdateCollection(CollectionInfo(3), {ZipOf(Collection(3))}, false);
    EXPECT_EQ(ReadTree(summer), Collection(3));
    // The empty archive puts version 4 on record. Version 5 is a different announcement, so it is
    // tried, and its success removes the record.
    UpdateCollection(CollectionInfo(4), {ZipOf({})}, false);
    UpdateCollection(CollectionInfo(5), {ZipOf(Collection(5))}, false);
    EXPECT_EQ(ReadTree(summer), Collection(5));
    EXPECT_FALSE(exists(summer.parent_path() / "refused.json"));
    // Versions 2, 3 and 5.
    EXPECT_EQ(log.Count(LogLevel::Info, "Update successful"), 3);
}

// Both updaters run at once and wait for an info.json that takes 1 s. The time in the background
// then uses up their budgets, so each has to stop with a warning instead of starting its download.
TEST_F(NetworkUpdates, AnInfoRecordThatUsedUpTheBudgetStartsNoDownload) {
    Activate(R"({"defaults": {"level_collection": "summer"}})");
    server.ServeObject("config_v1/" + VersionHelper::GetVersion() + "/info.json", Late(ConfigInfo(113)));
    server.ServeObject("collections_v1/summer/info.json", Late(CollectionInfo(3)));
    RoutineRunner::Instance().StartRoutine(RemoteConfigUpdater::FetchRoutine());
    RemoteCollectionUpdater::RequestCollectionUpdateIfNeeded();
    sim.Background(10);

    ASSERT_TRUE(sim.RunUntil(
        [] { return RemoteConfigUpdater::IsFetchComplete() && RemoteCollectionUpdater::IsFetchComplete(); }));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RemoteConfig] Timed out before config download."));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RemoteCollection] Timed out before downloading summer."));
    // The two info.json requests. A third would be a download that started without time left for
    // it.
    EXPECT_EQ(server.Requests().size(), 2);
}

// The first call starts an update, and the other three come while its info.json is still on the
// way. They are merged into a single further update, which makes two requests and not four.
// Version 0 leads to no download that would add to the count.
TEST_F(NetworkUpdates, RequestsDuringAnUpdateMakeOneMore) {
    server.ServeObject("collections_v1/prod-14/info.json", Late(CollectionInfo(0)));
    for (int request = 0; request < 4; ++request) RemoteCollectionUpdater::RequestCollectionUpdateIfNeeded();
    sim.RunSeconds(20);
    EXPECT_EQ(server.Requests().size(), 2);
}

// Replaces the settings from the fixture's constructor, so neither updater has a server to ask.
// That is an expected state, logged as information and not as a warning.
TEST_F(NetworkUpdates, AnOfflineBuildIsDoneAtOnce) {
    Settings::Override(R"({"storeHost": ""})");
    // Exactly 0 and not just within the budget: the routine must end before the clock moves.
    EXPECT_EQ(Run(RemoteConfigUpdater::FetchRoutine()), 0);
    EXPECT_EQ(Run(RemoteCollectionUpdater::EnsureCollectionReadyRoutine()), 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "info.json: The service has no address."), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(BackgroundWork::InFlight());
}

// SyncLevels is called directly, without a routine to run, and its result is checked as soon as it
// returns. Once version 3 is in, the refused archives must not change it.
TEST_F(NetworkUpdates, TheDebugInstallationTakesOnlyASafeArchive) {
    server.ServeObject("levels/summer.zip", {ZipOf(Collection(3))}, "zumbleroo-test");
    LevelTestHelper::SyncLevels("summer");
    EXPECT_TRUE(log.Has(LogLevel::Info, "[Levels] Ready at: " + summer.string()));

    // The first name leads out of the folder and back into it, and is refused all the same. The
    // second archive promises two levels and holds none, and the first one missing is reported.
    const std::pair<std::string, std::string> refusals[] = {
        {ZipOf({{"../extracted/metadata.json", ""}}), "Unsafe zip entry path: ../extracted/metadata.json"},
        {ZipOf({{"metadata.json", R"({"version": 4, "levelCount": 2})"}}), "there is no Level1.txt"},
    };
    for (const auto& [archive, reason] : refusals) {
        server.ServeObject("levels/summer.zip", {archive}, "zumbleroo-test");
        LevelTestHelper::SyncLevels("summer");
        EXPECT_TRUE(log.Has(LogLevel::Error, "[Levels] Sync failed for 'summer':\n" + reason)) << reason;
        EXPECT_EQ(ReadTree(summer), Collection(3));
    }
}

// Tries a relative path, the parent folder, an absolute path and a name of 252 + 4 = 256 bytes,
// one more than the 255 that common file systems allow. Each goes through both the debug
// installation and the updater.
TEST_F(NetworkUpdates, ANameThatIsNoPlainFolderNameIsNeverFetchedOrWritten) {
    for (const std::string& name : {std::string("../evil"), std::string(".."),
                                    (folders.Root() / "evil").string(), std::string(252, 'x') + "evil"}) {
        LevelTestHelper::SyncLevels(name);
        EXPECT_TRUE(log.Has(LogLevel::Error, "[Levels] Sync failed for '" + name + "'"));
        Activate(fmt::format(R"({{"defaults": {{"level_collection": "{}"}}}})", name));
        Run(RemoteCollectionUpdater::EnsureCollectionReadyRoutine());
    }
    // Each name contains "evil" or is "..", so these two searches would find a request for any of
    // them.
    EXPECT_EQ(server.CountRequests("evil") + server.CountRequests(".."), 0);
    // Not even the parent folder of the collections may have been created.
    EXPECT_FALSE(exists(Folders::PersistentData() / "levels"));
    EXPECT_FALSE(exists(folders.Root() / "evil"));
}

}  // namespace
}  // namespace zb
