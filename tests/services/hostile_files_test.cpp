/*
 * Plants pipes, folders, links and oversized files where the game keeps its own, then plays a
 * launch and checks that it neither hangs nor writes where it should not. Tables of GameFile are
 * combined with the plants into one parameterized test, whose expectations depend on the file. Two
 * further tests cover links that lead outside the game's folders and the settings file. PlantAt
 * needs a free path, so whatever lies there is removed first.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "gameplay/levels/level_collection_helper.h"
#include "platform/core/errors.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "playtest/screen_reader.h"
#include "services/analytics/analytics_offline_store.h"
#include "services/remote_config/remote_config_service.h"
#include "services/store/iap_manager.h"
#include "support/engine_test.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

/// What a hostile machine may put where the game keeps one of its files.
enum class Plant { Pipe, Folder, LinkToDevZero, LinkLoop, Oversized };

// The path must be free, because mkfifo and create_symlink fail on an existing name. A failed
// assertion leaves this function only, not the test that called it.
void PlantAt(const Path& path, Plant plant) {
    fs::create_directories(path.parent_path());
    switch (plant) {
        case Plant::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Plant::Folder: fs::create_directory(path); break;
        case Plant::LinkToDevZero: fs::create_symlink("/dev/zero", path); break;
        // The link names itself, so following it ends in an error and never at a file.
        case Plant::LinkLoop: fs::create_symlink(path, path); break;
        case Plant::Oversized:
            // Beyond every limit, and sparse, so that it costs nothing.
            Files::Replace(path, "[");
            // The file keeps its opening bracket and grows by zero bytes, so it is not valid JSON
            // either.
            fs::resize_file(path, 64 * MiB);
            break;
    }
}

// The path is a function because the folders are set up anew for each test; a path computed at
// start-up would point elsewhere.
struct GameFile {
    const char* name;
    Path (*path)();
};

const GameFile SavedFiles[] = {
    {"save", [] { return SaveService::SavePath(); }},
    {"offline_analytics", &AnalyticsOfflineStore::SavePath},
    {"configuration_cache", &RemoteConfigService::GetCachePath},
    {"preferences", [] { return Folders::Preferences() / "preferences.json"; }},
    {"store_ledger", [] { return Folders::StandInState() / "store.json"; }},
};

/// Read, but no longer written.
const GameFile GrantedOrders = {"granted_orders",
                                [] { return Folders::PersistentData() / "granted_orders.json"; }};

// Logs that grow in place, so a link is planted at the file itself and not at a temporary.
const GameFile AppendedFiles[] = {
    {"analytics_log", [] { return Folders::StandInState() / "analytics.jsonl"; }},
    {"attribution_log", [] { return Folders::StandInState() / "attribution.jsonl"; }},
};

// Level 5 is the one GivenPlayer saves, so Play comes to read this file.
const GameFile DownloadedLevel = {"downloaded_level", [] {
                                      return LevelCollectionHelper::GetExtractedLevelPath(
                                          LevelCollectionHelper::DefaultCollectionName, 5);
                                  }};

class HostileFiles : public EngineTest {
protected:
    // SIGALRM ends the whole process, so the destructor has to cancel the alarm before the next
    // test runs.
    HostileFiles() { ::alarm(60); }  // A read that waits on a pipe would otherwise hang the test for ever.
    ~HostileFiles() override { ::alarm(0); }

    // A player at level 5, distinct from a new one at level 1, with an event waiting behind a byte
    // order mark.
    static void GivenPlayer() {
        Files::Replace(SaveService::SavePath(), R"({"session_id":1,"level":5})");
        Files::Replace(AnalyticsOfflineStore::SavePath(),
                       std::string(ByteOrderMark) + R"([{"key":"waiting","data":"{}"}])");
    }

    /// One launch that writes every file of the game at least once: a purchase, a preference, a downloaded
    /// configuration and a level played.
    void Play() {
        LaunchGame();
        ASSERT_TRUE(sim.RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
        sim.RunSeconds(1);
        ServiceLocator::Get<IAPManager>().StartPurchase(IAPItemType::Coin1, IAPSource::ShopPage);
        sim.RunSeconds(0.5);
        // The dialog is missing when the store stays away, so it is tapped only if shown.
        if (playtest::IsTextVisible("Confirm purchase")) playtest::TapElement(sim, "Confirm purchase");
        sim.RunSeconds(1);
        Preferences::SetString("ForcedCollectionName", "");
        try {
            RemoteConfigService::SaveToCache(RemoteConfigService::LoadBundled());
        } catch (const std::system_error&) {
            // As when the configuration comes: it serves this launch only.
        }
        Scenes::Load("Gameplay");
        sim.RunSeconds(3);
        sim.GetEngine().Quit();
    }
};

using HostileFileCase = std::tuple<GameFile, Plant>;

class HostileFile : public HostileFiles, public testing::WithParamInterface<HostileFileCase> {};

// Expectations fall into four groups. An oversized save is set aside and a new player starts; any
// other plant at the save stops the launch. A plant at the store's ledger costs only the purchase,
// unless it is oversized. With all other files the game plays on and the purchase arrives.
TEST_P(HostileFile, NeitherHoldsUpTheGameNorIsWrittenOverIfItIsTheSave) {
    const auto [file, plant] = GetParam();
    GivenPlayer();
    const Path path = file.path();
    fs::remove(path);
    PlantAt(path, plant);
    // symlink_status looks at the link itself; following it would report the device, or fail on
    // the loop.
    const auto planted = fs::symlink_status(path).type();

    const std::string_view name = file.name;
    if (name == "save" && plant == Plant::Oversized) {
        LaunchGame();
        sim.RunSeconds(3);
        // Level 1 instead of the saved 5 shows a new player, and the old file survives whole under
        // another name.
        EXPECT_EQ(SaveData::Level(), 1);
        EXPECT_EQ(fs::file_size(Path(path) += ".unreadable-1"), 64 * MiB);
    } else if (name == "save") {
        EXPECT_THROW(Play(), FatalError);
        EXPECT_EQ(fs::symlink_status(path).type(), planted);
    } else if (name == "store_ledger" && plant != Plant::Oversized) {
        Play();
        // The purchase adds 1000 coins, so 1000 means that it did not go through and 2000 that it
        // did.
        EXPECT_EQ(SaveData::Coins(), 1000) << "the store stays away";
        EXPECT_EQ(fs::symlink_status(path).type(), planted) << "and its orders where they are";
    } else {
        Play();
        EXPECT_EQ(SaveData::Coins(), 2000);
        EXPECT_LE(log.Count(LogLevel::Warning, "[Sandbox] Can't"), 1) << "once, not an event a line";
    }
}

// Test names may hold only letters, digits and underscores and must be unique. The array is
// indexed by the enum, so its order must follow Plant: "save" with LinkLoop gives "save_LinkLoop".
std::string CaseName(const testing::TestParamInfo<HostileFileCase>& info) {
    constexpr const char* Plants[] = {"Pipe", "Folder", "LinkToDevZero", "LinkLoop", "Oversized"};
    return std::string(std::get<0>(info.param).name) + "_" +
           Plants[static_cast<int>(std::get<1>(info.param))];
}

const auto AllPlants =
    testing::Values(Plant::Pipe, Plant::Folder, Plant::LinkToDevZero, Plant::LinkLoop, Plant::Oversized);

// Five files with five plants give 25 cases.
INSTANTIATE_TEST_SUITE_P(Saved, HostileFile, testing::Combine(testing::ValuesIn(SavedFiles), AllPlants),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Read, HostileFile, testing::Combine(testing::Values(GrantedOrders), AllPlants),
                         CaseName);
// Two logs with four plants give 8 cases, without the oversized one.
INSTANTIATE_TEST_SUITE_P(Appended, HostileFile,
                         testing::Combine(testing::ValuesIn(AppendedFiles),
                                          testing::Values(Plant::Pipe, Plant::Folder, Plant::LinkToDevZero,
                                                          Plant::LinkLoop)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Downloaded, HostileFile,
                         testing::Combine(testing::Values(DownloadedLevel), AllPlants), CaseName);

TEST_F(HostileFiles, NoFileIsWrittenThroughALinkPlantedAtItOrItsTemporary) {
    const Path outside = folders.Root() / "outside";
    Files::Replace(outside, "untouched");
    // The player is written before the links are planted, so that these writes do not meet them.
    GivenPlayer();
    const auto plantLink = [&](const Path& at) {
        fs::create_directories(at.parent_path());
        fs::create_symlink(outside, at);
    };
    for (const GameFile& file : SavedFiles) plantLink(Path(file.path()) += ".tmp");
    for (const GameFile& file : AppendedFiles) plantLink(file.path());

    Play();
    EXPECT_EQ(Files::Read(outside), "untouched");
    for (const GameFile& file : SavedFiles) {
        // Had a link been renamed into place, a check that follows links would find "outside" and
        // pass; symlink_status tells them apart.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.path()))) << file.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Path(file.path()) += ".tmp"))) << file.name;
    }
    EXPECT_EQ(SaveData::Coins(), 2000);
}

TEST(HostileSettings, AFileThatIsNotARegularOneStopsTheStartAtOnce) {
    const TemporaryFolders folders;
    ::alarm(20);
    for (const Plant plant : {Plant::Pipe, Plant::Folder, Plant::LinkToDevZero, Plant::Oversized}) {
        const Path file = folders.Root() / "settings.json";
        // Removes a link and not its target, and the folder of an earlier round too.
        fs::remove_all(file);
        PlantAt(file, plant);
        // A settings file that cannot be used must stop the start rather than be ignored.
        EXPECT_THROW(Settings::OverrideFromFile(file), FatalError);
    }
    ::alarm(0);
}

}  // namespace
}  // namespace zb
