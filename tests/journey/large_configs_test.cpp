#include <chrono>

#include "foundation/utils/version_helper.h"
#include "services/analytics/analytics_offline_store.h"
#include "services/services_test.h"
#include "support/killed_launch.h"
#include "support/loopback_server.h"
#include "support/process.h"

namespace zb {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

struct LargeConfig {
    const char* name;
    std::string document;
    /// Whether the game takes it, or keeps the shipped one.
    bool taken;
    /// Whether it is in the cache already, as well as on the server.
    bool cached = false;
};

std::string Experiments(int count, int nameBytes, float participation) {
    Json experiments = Json::array();
    for (int index = 0; index < count; ++index)
        experiments.push_back({{"name", fmt::format("{:0>{}}", index, nameBytes)},
                               {"participationPercentage", participation},
                               {"variants", {{{"variantId", 1}, {"ratio", 1}}}}});
    return Json{{"version", 5}, {"defaults", {{"level_collection", "prod-14"}}}, {"experiments", experiments}}
        .dump();
}

/// A player well into the game, who has paid.
const std::string Player = R"({"level": 105, "coins": 5400, "has_no_ads": true, "user_id": "player-1",
    "session_id": 9, "purchases": {"purchases": [
        {"productId": "no_ads", "price": 2.99, "currency": "USD", "transactionId": "order-1"}]}})";

/// That player as they were, with one of `entries` experiments entered.
void ExpectThePlayerWhole(std::initializer_list<std::size_t> entries) {
    const Json save = ParseJson(Files::ReadText(Folders::PersistentData() / "save.json").value());
    EXPECT_EQ(save["level"], 105);
    EXPECT_EQ(save["coins"], 5400);
    EXPECT_EQ(save["has_no_ads"], true);
    EXPECT_EQ(save["user_id"], "player-1");
    EXPECT_EQ(save["purchases"]["purchases"].size(), 1);
    // A save that no launch has written yet has none.
    const Json saved = save.value("ab_entries", Json::object()).value("data", Json::array());
    EXPECT_THAT(saved.size(), testing::AnyOfArray(entries));
}

/// Two launches of the whole game against a server that offers the document, with analytics away, so that
/// every event waits in the offline store.
class LargeConfigs : public testing::TestWithParam<LargeConfig> {
protected:
    LargeConfigs() {
        const std::string folder = "config_v1/" + VersionHelper::GetVersion();
        server.ServeObject(folder + "/info.json", {R"({"latestVersion": 5, "latestConfigFile": "c.json"})"});
        server.ServeObject(folder + "/c.json", {GetParam().document});
        Files::Replace(Folders::PersistentData() / "save.json", Player);
        if (GetParam().cached)
            Files::Replace(Folders::PersistentData() / "config_v1" / "config.json", GetParam().document);
    }

    /// The log; the launch must leave the splash for the menu, and soon.
    std::string Launch() {
        Json settings = ParseJson(server.SettingsJson());
        settings["standIns"]["analyticsAvailable"] = false;
        const auto start = std::chrono::steady_clock::now();
        const ProcessResult result = RunScript("wait 15\n state", settings.dump());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_THAT(result.output, HasSubstr(R"("scene":"Menu")"));
        // The splash may wait 5 s for the configuration, then 8 s for the levels; with no request left
        // hanging, it waits for neither.
        EXPECT_LT(took.count(), 5);
        EXPECT_LE(file_size(AnalyticsOfflineStore::SavePath()), AnalyticsOfflineStore::MaxStoreBytes);
        return result.errors;
    }

    TemporaryFolders folders;
    LoopbackServer server;
};

TEST_P(LargeConfigs, NeitherHoldTheSplashNorCostThePlayerAnything) {
    const std::string first = Launch();
    EXPECT_THAT(first, HasSubstr("[RemoteCollection] Couldn't fetch prod-14/info.json"))
        << "the levels are looked for as usual";
    EXPECT_THAT(first, HasSubstr(GetParam().taken ? "[RemoteConfig] Updated to version 5 from remote."
                                                  : "[RemoteConfig] Failed to deserialize config: "));
    const auto entries = [] {
        return ParseJson(Files::ReadText(Folders::PersistentData() / "save.json").value())["ab_entries"];
    };
    const Json entered = entries();
    const std::string second = Launch();
    EXPECT_EQ(entries(), entered) << "every draw and variant reads back as it was written";
    EXPECT_THAT(second,
                HasSubstr(GetParam().taken ? "version=5, source=Cached" : "version=1, source=Bundled"));
    EXPECT_THAT(first + second, testing::Not(HasSubstr("[Save]")));

    ExpectThePlayerWhole({GetParam().taken ? 256u : 0u});
}

INSTANTIATE_TEST_SUITE_P(
    , LargeConfigs,
    testing::Values(LargeConfig{"TwoThousandExperiments", Experiments(2000, 8, 1), false},
                    LargeConfig{"LongNamedHoldouts", Experiments(1000, 1000, 0), false, true},
                    LargeConfig{"LongNamedVariants", Experiments(1000, 940, 1), false},
                    LargeConfig{"AtTheBoundsVariants", Experiments(256, 256, 1), true},
                    LargeConfig{"AtTheBoundsHoldouts", Experiments(256, 256, 0), true}),
    [](const auto& info) { return std::string(info.param.name); });

/// The real game with a cached document of many experiments, killed right after one of its file
/// operations, then launched again over the same folders.
class EnrolmentCrashes : public testing::Test {
protected:
    /// With the killer preloaded: killed after operation `killAfter` (never for 0), and the operations
    /// listed in `trace` if given.
    ProcessResult Launch(int killAfter, const Path& trace = {}) const {
        return KilledLaunch(folders->Root(), "wait 3\n", killAfter, false, trace);
    }

    void GivenPlayer() {
        folders.emplace();
        Files::Replace(Folders::PersistentData() / "save.json", Player);
        Files::Replace(Folders::PersistentData() / "config_v1" / "config.json", Experiments(256, 256, 1));
    }

    /// The operations of a launch that is not killed, through the write of the events that the enrolment
    /// raised, which follows the save's.
    std::vector<std::string> OperationsThroughTheEnrolment() {
        GivenPlayer();
        const Path trace = folders->Root() / "operations.txt";
        EXPECT_EQ(Launch(0, trace).exitCode, 0);
        std::vector<std::string> operations = TracedOperations(trace);
        const auto isRenameOf = [](std::string_view name) {
            return [name](const std::string& line) {
                return line.find(" rename ") != std::string::npos && line.ends_with(name);
            };
        };
        const auto save = std::ranges::find_if(operations, isRenameOf("/save.json"));
        const auto events = std::find_if(save, operations.end(), isRenameOf("/analytics_store.json"));
        EXPECT_NE(events, operations.end());
        // With the sync of its folder.
        operations.erase(std::min(events + 2, operations.end()), operations.end());
        return operations;
    }

    std::optional<TemporaryFolders> folders;
};

TEST_F(EnrolmentCrashes, AKillAfterAnyFileOperationLeavesEveryEnrolmentOrNone) {
    const auto operations = OperationsThroughTheEnrolment();
    ASSERT_GT(operations.size(), 10);
    for (int killAfter = 1; killAfter <= std::ssize(operations); killAfter += KillStride) {
        SCOPED_TRACE("killed after " + operations[killAfter - 1]);
        GivenPlayer();
        EXPECT_THAT(Launch(killAfter).exitCode, AnyOf(KilledExitCode, 0));
        ExpectThePlayerWhole({0, 256});
        const auto events =
            Files::ReadText(AnalyticsOfflineStore::SavePath(), AnalyticsOfflineStore::MaxStoreBytes);
        EXPECT_NO_THROW(ParseJson(events.value_or("[]")));

        const ProcessResult relaunch = Launch(0);
        ASSERT_EQ(relaunch.exitCode, 0) << relaunch.errors;
        ExpectThePlayerWhole({256});
    }
}

}  // namespace
}  // namespace zb
