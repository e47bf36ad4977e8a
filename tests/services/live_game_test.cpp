/*
 * Plays whole launches of the game in separate processes and judges them by their exit code, their
 * log and the analytics events they record. Each test has its own temporary folders, which outlast
 * a launch, so a second one finds the save, the cache and the events of the first. The network
 * tests add an HTTPS loopback server that offers a configuration and a level collection, and that
 * can stall, stop or go untrusted. The last test runs the windowed program on a virtual display
 * and closes it during a download.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "foundation/utils/version_helper.h"
#include "platform/storage/resources.h"
#include "services/services_test.h"
#include "support/archives.h"
#include "support/loopback_server.h"
#include "support/virtual_display.h"

namespace zb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The order matters, since the tests compare the whole list of an event's keys as one text.
const std::string CommonKeys =
    "event_id orig_ts_ms vusk_user_id app_version session_id level_index inventory streak ab_values "
    "level_collection_name level_collection_version";

/// Whole launches of the game, each in a process of its own.
class Launches : public testing::Test {
protected:
    /// Gives the log.
    static std::string Launch(const std::string& script, const std::string& settings = "{}") {
        // The log is what the process wrote to its error stream. A bad exit code fails the test
        // but still gives the log back, so further checks run.
        const ProcessResult result = RunScript(script, settings);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.errors;
    }

    /// Without those of the ads, which load on their own schedule.
    static TextList EventNames() {
        // Events pile up over the launches of a test, so the list covers all of them so far.
        TextList names = SentEventNames();
        std::erase_if(names, [](const std::string& name) { return name.starts_with("ad_"); });
        return names;
    }

    TemporaryFolders folders;
};

TEST_F(Launches, AFirstLaunchALossAndAWinAreReportedInOrder) {
    std::string misses;
    // More taps than the level has balls: the rest fall on the popup's tint.
    for (int shot = 0; shot < 12; ++shot) misses += "tap 0.03 0.8\n wait 1\n";
    // Only the tutorial's intro is marked as done; the launch still counts as the first, as
    // app_first_open shows.
    Files::Replace(Folders::PersistentData() / "save.json",
                   R"({"tutorial_progress": {"tutorialIntroDone": true}})");
    // The misses lose the level, closing the offer of more moves confirms the loss, and the second
    // attempt is played to a win.
    Launch("wait 7\n" + misses + "wait 6\n tap CloseButton\n wait 2\n tap Try Again\n wait 5\n play");

    ASSERT_EQ(EventNames(), (TextList{"app_first_open", "user_info", "vusk_session_start", "vusk_retention",
                                      "level_start", "level_ego_show", "level_fail", "level_start",
                                      "level_complete", "inventory_earned"}));
    // A level's events bring three of the common keys themselves.
    const std::string attempt = "level_index real_level_index try_id ";
    // The fragments carry their own blanks at the joints; one too many or too few would break the
    // comparison below.
    const std::string level =
        " remaining_stage_count level_collection_name level_collection_version prelevel_boosters_used ";
    // CommonKeys without level_index and the two collection keys, which the fragments above
    // already bring.
    const std::string rest =
        "event_id orig_ts_ms vusk_user_id app_version session_id inventory streak ab_values";
    const std::pair<const char*, std::string> keys[] = {
        {"app_first_open", "utc_install_time_ms " + CommonKeys},
        {"user_info", "platform device_name os_version device_tier " + CommonKeys},
        {"vusk_session_start", CommonKeys},
        {"vusk_retention", "day_id " + CommonKeys},
        {"level_start", attempt + "remaining_obj_count remaining_moves" + level + "remaining_mass " + rest},
        {"level_ego_show",
         attempt + "duration_sec remaining_obj_count ego_index" + level + "remaining_mass " + rest},
        {"level_fail",
         attempt +
             "duration_sec fail_reason remaining_obj_count remaining_moves ego_count extra_moves_bought" +
             level + "remaining_mass " + rest},
        {"level_complete",
         attempt + "duration_sec try_count remaining_moves ego_count extra_moves_bought" + level + rest},
    };
    for (const auto& [name, expected] : keys) EXPECT_EQ(KeysOf(Sent(name).at(0)), expected) << name;
    EXPECT_EQ(Sent("level_fail")[0]["fail_reason"], "out_of_moves");
    // The loss was the first try, so the win is the second.
    EXPECT_EQ(Sent("level_complete")[0]["try_count"], 2);
}

TEST_F(Launches, EventsWaitForALaunchWhoseAnalyticsStart) {
    // Nothing is sent in this launch, but its events are kept for the next.
    EXPECT_THAT(Launch("wait 6", R"({"standIns": {"analyticsAvailable": false}})"), HasSubstr("Unavailable"));
    EXPECT_EQ(SentEventNames(), TextList());

    Launch("wait 6");
    TextList names = EventNames();
    // The two launches may straddle midnight.
    if (!names.empty() && names.back() == "vusk_retention") names.pop_back();
    // The events of the first launch come first and in their old order, followed by the end of its
    // session and the start of the second.
    EXPECT_EQ(names, (TextList{"app_first_open", "user_info", "vusk_session_start", "vusk_retention",
                               "level_start", "vusk_session_end", "vusk_session_start"}));
    // A waiting event keeps the session in which it arose, not the one in which it is sent.
    EXPECT_EQ(Sent("level_start").at(0)["session_id"], 1);
    EXPECT_EQ(Sent("vusk_session_end").at(0)["session_id"], 1);
    EXPECT_EQ(Sent("vusk_session_start").at(1)["session_id"], 2);
}

/// The store offers a configuration whose experiments choose a collection, and that collection.
class NetworkLaunches : public Launches {
protected:
    // Experiment "levels" moves new users to the collection "summer". "local" depends on the
    // country, which the game learns from /geo; the answer is in lower case and the condition in
    // upper.
    NetworkLaunches() {
        const std::string config = "config_v1/" + VersionHelper::GetVersion();
        server.ServeObject(config + "/info.json",
                           {R"({"latestVersion": 500, "latestConfigFile": "c.json"})"});
        server.ServeObject(config + "/c.json",
                           {R"({"version": 500, "defaults": {"level_collection": "prod-14"},
            "experiments": [
                {"name": "levels", "controlledKeys": ["level_collection"], "conditions": [{"type": "newUser"}],
                 "variants": [{"variantId": 1, "ratio": 1, "values": {"level_collection": "summer"}}]},
                {"name": "local", "conditions": [{"type": "country", "countries": ["TR"]}],
                 "variants": [{"variantId": 2, "ratio": 1}]}]})"});
        server.ServeObject("collections_v1/summer/info.json",
                           {R"({"latestVersion": 7, "latestZipName": "7.zip"})"});
        ServeCollection(Reply::None);
        server.Serve("/geo", {R"({"country": "tr"})"});
        server.SaveCertificate(folders.Root() / "ca.pem");
    }

    // Calling it again replaces the archive served by the constructor, so a test can choose a
    // fault or other metadata before it launches.
    void ServeCollection(Reply::Fault fault, const std::string& metaData =
                                                 R"({"version": 7, "levelCount": 1, "loopList": [1]})") {
        Json level = ParseJson(Resources::Require("Levels/prod-14/Level1.txt"));
        // The bundled level with 77 moves: a script that expects 77 on the screen proves that the
        // downloaded level is played.
        level["moveCount"] = 77;
        const FileTree files = {{"metadata.json", metaData}, {"Level1.txt", level.dump()}};
        server.ServeObject("collections_v1/summer/7.zip", {.body = ZipOf(files), .fault = fault});
    }

    // Adds the server's certificate to its settings. Without it the game refuses the connection,
    // which NothingIsAskedOfAnUntrustedServer relies on.
    std::string TrustingSettings() const {
        Json settings = ParseJson(server.SettingsJson());
        settings["caFile"] = folders.Root() / "ca.pem";
        return settings.dump();
    }

    LoopbackServer server{LoopbackServer::Https};
};

TEST_F(NetworkLaunches, WhatWasDownloadedIsPlayedAndOutlastsTheServer) {
    EXPECT_THAT(Launch("wait 16\n expect 77\n play", TrustingSettings()),
                HasSubstr("[RemoteCollection] Update successful for summer, version=7"));
    EXPECT_EQ(Sent("level_complete").at(0)["level_collection_name"], "summer");
    EXPECT_EQ(Sent("country_resolved").at(0)["country"], "TR");

    // The second launch has only what the first one stored.
    server.Stop();
    const std::string log =
        Launch("wait 6\n tap PlayButton\n wait 1\n tap Play\n wait 5\n expect 77", TrustingSettings());
    EXPECT_THAT(log, HasSubstr("[RemoteConfig] Local init complete. version=500, source=Cached"));
    EXPECT_THAT(log, HasSubstr("[RemoteConfig] Failed to fetch info.json: "));
    // The country is known from the first launch, so it is not asked for again.
    EXPECT_THAT(log, testing::Not(HasSubstr("[Country]")));
    const Json start = Sent("level_start").back();
    EXPECT_EQ(start["session_id"], 2);
    EXPECT_EQ(start["ab_values"], "levels:1,local:2");
    EXPECT_EQ(start["level_collection_version"], 7);
    // One event for each of the two experiments over both launches; the second launch enters
    // neither again.
    EXPECT_EQ(Sent("ab_enter").size(), 2);
}

TEST_F(NetworkLaunches, ACollectionWithoutALoopListIsPlayedToItsEndAndKept) {
    // The metadata has no loopList, so nothing says what follows the only level.
    ServeCollection(Reply::None, R"({"version": 7, "levelCount": 1})");
    const std::string first = Launch("wait 16\n expect 77\n play", TrustingSettings());
    EXPECT_THAT(first, HasSubstr("[RemoteCollection] Update successful for summer, version=7"));
    // Past its one level, which it plays again.
    const std::string second =
        Launch("wait 6\n tap PlayButton\n wait 1\n tap Play\n wait 5\n expect 77", TrustingSettings());
    EXPECT_THAT(second, HasSubstr("[RemoteCollection] summer already at remote version 7"));
    // The second launch compares versions and leaves the archive alone.
    EXPECT_EQ(server.CountRequests("7.zip"), 1);
    EXPECT_THAT(first + second, testing::Not(HasSubstr("Can't use")));
    for (const Json& start : Sent("level_start")) {
        EXPECT_EQ(start["level_collection_name"], "summer");
        EXPECT_EQ(start["level_collection_version"], 7);
    }
    // Makes sure that the loop above had a start from each launch to look at.
    EXPECT_EQ(Sent("level_start").size(), 2);
}

TEST_F(NetworkLaunches, NothingIsAskedOfAnUntrustedServer) {
    // The settings lack the certificate, yet the game must reach a playable level.
    const std::string log = Launch("wait 16\n expect Balls left", server.SettingsJson());
    for (const char* warning :
         {"Failed to fetch info.json: ", "Couldn't fetch prod-14/info.json: ", "install country: HTTP 0 - "})
        EXPECT_THAT(log, HasSubstr(warning + std::string("SSL certificate problem")));
    // The connection fails before a request is sent, so the server has seen none.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(NetworkLaunches, AStalledArchiveHoldsTheSplashForItsBudgetOnly) {
    // The configuration still arrives and names "summer"; only the archive hangs, and the level
    // then comes from prod-14.
    ServeCollection(Reply::Stall);
    EXPECT_THAT(Launch("wait 16\n expect Balls left", TrustingSettings()),
                HasSubstr("Zip download & install failed for summer: Download timed out after "));
    EXPECT_EQ(Sent("level_start").at(0)["level_collection_name"], "prod-14");
}

using WindowedLaunches = NetworkLaunches;

TEST_F(WindowedLaunches, ClosingMidDownloadExitsPromptlyAndCleanly) {
    ServeCollection(Reply::Stall);
    // The question for the country hangs as well, so two transfers are open when the game is
    // closed.
    server.Serve("/geo", {.body = "{}", .fault = Reply::Stall});
    Files::Replace(folders.Root() / "settings.json", TrustingSettings());
    // Declared before the game, so the display is still there until the process object is gone.
    const VirtualDisplay display;
    Process game({"env", "DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                  Folders::Programs() / "zumbleroo", "--settings", folders.Root() / "settings.json"});
    // Waits up to 3000 * 20 ms = 60 s for the archive to be requested, so that the signal falls
    // into the download. If the request never comes, the count below fails.
    for (int tries = 0; tries < 3000 && server.CountRequests("7.zip") == 0; ++tries)
        std::this_thread::sleep_for(20ms);

    const auto closedAt = std::chrono::steady_clock::now();
    game.Signal(SIGTERM);
    const ProcessResult result = game.Wait();
    EXPECT_LT(std::chrono::steady_clock::now() - closedAt, 3s);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // A single request also shows that closing did not start the download again.
    EXPECT_EQ(server.CountRequests("7.zip"), 1) << result.errors;
    // The broken download leaves nothing behind that a later launch could take for levels.
    EXPECT_EQ(ReadTree(Folders::PersistentData() / "levels"), FileTree());
}

}  // namespace
}  // namespace zb
