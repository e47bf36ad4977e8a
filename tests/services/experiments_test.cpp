/*
 * Drives the evaluation of experiments from JSON configurations and checks what it leaves in the
 * save, the log and the analytics. A test sets up the saved player, activates a configuration,
 * runs a pass of the evaluation and reads the outcome back. The save is shared state: a later pass
 * within a test meets the entries of the earlier ones, so the order of the calls is part of what
 * is tested. The last test goes through whole launches of the game instead, against a loopback
 * server.
 */
#include "foundation/utils/version_helper.h"
#include "platform/storage/settings.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/ab_library.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/analytics/analytics_offline_store.h"
#include "services/attribution/attribution_helper.h"
#include "services/services_test.h"
#include "support/loopback_server.h"
#include "support/process.h"

namespace zb {
namespace {

// Both helpers work on the one experiment "x", so a draw saved by SaveDraw is the one that the
// next EvaluateWith finds.
class Experiments : public ServicesTest {
protected:
    /// Evaluates the experiment "x", whose variants 1 and 2 weigh 1 and 3.
    static std::string EvaluateWith(float participation, std::string_view conditions = "") {
        // The text passes through fmt, hence the doubled braces of the JSON. Without conditions
        // the array stays empty, and no variant gives a value for "unset".
        Activate(fmt::format(R"({{"experiments": [{{"name": "x", "controlledKeys": ["k", "unset"],
            "participationPercentage": {}, "conditions": [{}],
            "variants": [{{"variantId": 1, "ratio": 1}}, {{"variantId": 2, "ratio": 3, "values": {{"k": "two"}}}}]}}]}})",
                             participation, conditions));
        ABHelper::EvaluateEligibleABs();
        return ABHelper::GetABDataForAnalytics();
    }

    // Replaces the whole list by one entry that has a draw and names no variant, so an enrolment
    // from an earlier pass is gone.
    static void SaveDraw(float draw) { SaveData::SetABEntries({{{.key = "x", .participationDraw = draw}}}); }
};

TEST_F(Experiments, OneDrawDecidesParticipationAndVariant) {
    // Variant 1 owns the first quarter of the participating range. With a participation of 0.5 it
    // ends at 0.5 * 1 / 4 = 0.125, so a draw of 0.1 gives variant 1 and 0.125 itself already
    // variant 2. The upper end is excluded: 0.5 misses 0.5, 1 misses 1 and 0 misses 0. A
    // participation of 4 counts as 1, which puts the boundary at 0.25, below the draw of 0.3;
    // taken as it is, it would give variant 1.
    const std::tuple<float, float, const char*> cases[] = {
        {0.5f, 0.1f, "x:1"}, {0.5f, 0.125f, "x:2"}, {0.5f, 0.5f, ""}, {1, 1, ""},
        {0, 0, ""},          {4, 0.3f, "x:2"},
    };
    for (const auto& [participation, draw, variants] : cases) {
        // Without a fresh entry, the variant given in the case before would stay.
        SaveDraw(draw);
        EXPECT_EQ(EvaluateWith(participation), variants) << participation << " with the draw " << draw;
    }
}

TEST_F(Experiments, AHoldoutMayBePromotedButAVariantIsForGood) {
    StartAnalytics();
    // Unmet conditions leave no entry at all, whereas a participation of 0 with its conditions met
    // saves the player as a holdout.
    EXPECT_EQ(EvaluateWith(1, R"({"type": "never"})"), "");
    EXPECT_TRUE(SaveData::ABEntries().data.empty());
    EXPECT_EQ(EvaluateWith(0), "");
    EXPECT_EQ(SaveData::ABEntries().data.size(), 1);

    SaveDraw(0.7f);
    // The draw of 0.7 lies within 0.8, yet the holdout is promoted only once the conditions are
    // met. Variant 1 then ends at 0.8 / 4 = 0.2, so the draw falls to variant 2.
    EXPECT_EQ(EvaluateWith(0.8f, R"({"type": "never"})"), "");
    EXPECT_EQ(EvaluateWith(0.8f), "x:2");
    EXPECT_TRUE(log.Has(
        LogLevel::Info,
        "[ABTesting] x participationDraw set as 0.7, variant: 2, holdout promoted \n values:k=two, unset="));
    // Neither the smaller participation nor the unmet condition takes a given variant away.
    EXPECT_EQ(EvaluateWith(0.1f, R"({"type": "never"})"), "x:2");
    EXPECT_EQ(ABHelper::GetAbValueForKey("k"), "two");
    // One event over all the passes: being a holdout sends none, and a variant is reported when it
    // is given, not when it is kept.
    ASSERT_EQ(Sent("ab_enter").size(), 1);
    EXPECT_EQ(Sent("ab_enter")[0]["variant"], 2);

    Activate(R"({"experiments": [{"name": "x", "variants": [{"variantId": 3, "ratio": 1}]}]})");
    ABHelper::EvaluateEligibleABs();
    EXPECT_FALSE(ABHelper::IsUserInVariant("x"))
        << "a variant that has left the experiment is not drawn again";
}

TEST_F(Experiments, LaterOnesSeeTheVariantsOfTheSamePass) {
    // The null and the nameless experiment are passed over, and "empty" has no usable variant. "b"
    // needs "a", which entered just before it in this pass. "c" shuts out players of "b", and "d"
    // names "c" beside "a", so neither joins the expected list.
    Activate(R"({"experiments": [null, {"variants": [{"ratio": 1}]}, {"name": "empty", "variants": [null]},
        {"name": "a", "controlledKeys": ["k", "j"], "variants": [{"variantId": 1, "values": {"j": null}},
            {"variantId": 9}]},
        {"name": "b", "controlledKeys": ["k", "j"],
         "variants": [{"variantId": 2, "ratio": 1, "values": {"k": "b", "j": "b"}}],
         "conditions": [{"type": "inAB", "abNames": ["a"]}, {"type": "notInAB", "abNames": ["empty"]}]},
        {"name": "c", "variants": [{"ratio": 1}], "conditions": [{"type": "notInAB", "abNames": ["z", "b"]}]},
        {"name": "d", "variants": [{"ratio": 1}], "conditions": [{"type": "inAB", "abNames": ["a", "c"]}]}]})");
    ABHelper::EvaluateEligibleABs();
    EXPECT_EQ(ABHelper::GetABDataForAnalytics(), "a:1,b:2");
    EXPECT_EQ(ABHelper::GetAbValueForKey("k"), "b");
    // "a" comes first and holds "j" with a null, which hides the "b" of the later experiment. It
    // has no "k", so that key is answered by "b".
    EXPECT_EQ(ABHelper::GetAbValueForKey("j"), std::nullopt) << "the first variant holding the key answers";
    EXPECT_TRUE(log.Has(LogLevel::Info, "holdout (no variant)"));
}

TEST_F(Experiments, EveryEnrolmentOfAPassReachesTheDiskInOneWrite) {
    // The index is padded with zeros to 256 characters, which makes the names distinct as well as
    // long.
    Activate(ConfigWithExperiments(256, [](int index) { return fmt::format("{:0>256}", index); }));
    SaveData::SetCoins(5);
    SaveService::Save();
    int replaced = 0;
    const std::string previousCopy = (SaveService::PreviousPath() += Files::TemporaryMark).string();
    // The hook only counts: returning false lets the operation go on. Renames of the previous
    // save's temporary copy are left out, since they belong to the same save.
    Files::InjectFaults([&](std::string_view operation, const Path& path) {
        replaced += operation == "rename" && !path.string().starts_with(previousCopy);
        return false;
    });
    ABHelper::EvaluateEligibleABs();
    // The hook refers to locals of this test, so it is taken out before they go.
    Files::InjectFaults({});

    EXPECT_EQ(replaced, 2) << "the save, then the events that wait for analytics";
    EXPECT_EQ(SaveData::ABEntries().data.size(), 256);
    // Analytics were not started here, so the 256 events wait in the offline store.
    const Json stored = ParseJson(Files::ReadText(AnalyticsOfflineStore::SavePath()).value());
    ASSERT_EQ(stored.size(), 256);
    EXPECT_EQ(stored.back()["key"], "ab_enter");
}

TEST_F(Experiments, AFullListOfEntriesEntersNoMore) {
    PersistedABEntries entries;
    // Counting from 1 leaves exactly one place free, which "a" takes.
    for (std::size_t index = 1; index < PersistedABEntries::MaxEntries; ++index)
        entries.data.push_back({.key = fmt::format("old-{}", index), .variantId = 1});
    SaveData::SetABEntries(entries);
    Activate(ConfigWithExperiments(3, [](int index) { return std::string(1, 'a' + index); }));
    ABHelper::EvaluateEligibleABs();

    ASSERT_EQ(SaveData::ABEntries().data.size(), PersistedABEntries::MaxEntries);
    EXPECT_EQ(SaveData::ABEntries().data.back().key, "a");
    // One warning speaks for "b" and "c" together, not one for each.
    EXPECT_EQ(log.Count(LogLevel::Warning, "b and later experiments not entered"), 1);
}

TEST_F(Experiments, ConditionsReadTheSavedPlayerAndBrokenOnesRestrictNothing) {
    SaveData::SetSessionId(1);
    SaveData::SetCountry("TR");
    SaveData::SetCampaign("Spring_adroas");
    // Each row gives a condition, whether it is met and the warning expected, if there is one.
    // Campaign prefixes and countries match in any case, and countries also with blanks around
    // them. An empty prefix matches nothing, and "all" is no wildcard. Types and segment names are
    // exact: "Country" and "iapuser" are unknown, and a condition left with nothing valid to check
    // counts as met.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"type": "newUser"})", true, ""},
        {R"({"type": "existingUser"})", false, ""},
        {R"({"type": "campaign", "prefixes": ["SPRING"]})", true, ""},
        {R"({"type": "campaign", "prefixes": ["", "adroas"]})", false, ""},
        {R"({"type": "country", "countries": [" tr "]})", true, ""},
        {R"({"type": "country", "countries": ["all"]})", false, ""},
        {R"({"type": "segment", "segments": ["1"]})", true, ""},
        {R"({"type": "segment", "segments": ["IAPUser"]})", false, ""},
        {R"({"type": "segment", "segments": ["iapuser"]})", true, "[RemoteConfig] Unknown segment: iapuser"},
        {R"({"type": "Country", "countries": ["DE"]})", true,
         "[RemoteConfig] Unknown condition type: Country"},
        {R"({"type": "inAB", "abNames": []})", true, "[RemoteConfig] inAB condition requires abNames."},
    };
    for (const auto& [condition, met, warning] : cases) {
        // The pass serves to activate the configuration; the conditions are then asked directly,
        // as a participation of 0 gives no variant either way.
        EvaluateWith(0, condition);
        EXPECT_EQ(ABLibrary::GetABForName("x")->AreConditionsMet(), met) << condition;
        EXPECT_TRUE(*warning == '\0' || log.Has(LogLevel::Warning, warning)) << warning;
    }
}

TEST_F(Experiments, TheSegmentIsDecidedOnce) {
    StartAnalytics();
    SaveData::SetCampaign("no token");
    // A campaign without a known token gives the default, which is not saved, so a later campaign
    // can still decide.
    EXPECT_EQ(SegmentationHelper::GetSegment(), UserSegment::Default);
    EXPECT_EQ(SaveData::Segment(), "");

    // The saved name is not spelled as a segment, so it does not count as a decision and the
    // campaign is looked at again.
    SaveData::SetSegment("aduser");
    SaveData::SetCampaign("adroas_iaproas");
    EXPECT_EQ(SegmentationHelper::GetSegment(), UserSegment::IAPUser);
    SaveData::SetCampaign("IAPROAS_BLDROAS");
    // Resolving the new campaign gives another segment, but GetSegment keeps to the saved one.
    EXPECT_EQ(SegmentationHelper::ResolveFromCampaign(SaveData::Campaign()), UserSegment::BlendedUser);
    EXPECT_EQ(SegmentationHelper::GetSegment(), UserSegment::IAPUser);
    EXPECT_EQ(SentEventNames(), TextList{"segment_decided"});
    EXPECT_TRUE(log.Has(LogLevel::Info, "segment=IAPUser"));
}

TEST_F(Experiments, TheFirstCampaignEnrolsThePlayerAndFetchesTheNewCollection) {
    Activate(R"({"defaults": {"level_collection": "prod-14"}, "experiments": [{"name": "x",
        "controlledKeys": ["level_collection"], "conditions": [{"type": "segment", "segments": ["BlendedUser"]}],
        "variants": [{"variantId": 4, "ratio": 1, "values": {"level_collection": "blend"}}]}]})");
    StartAnalytics();
    // Eight bytes over the limit, with a valid token at its end that would enrol the player if the
    // name were taken.
    const std::string tooLong = std::string(AttributionHelper::MaxCampaignBytes, 'c') + "_BLDROAS";
    // The empty and the overlong name leave the place free, the third fills it, and "later" comes
    // too late.
    for (const std::string& campaign :
         {std::string(), tooLong, std::string("a_BLDROAS"), std::string("later")}) {
        Settings::Override(fmt::format(R"({{"standIns": {{"campaign": "{}"}}}})", campaign));
        AttributionHelper::Init();
        sim.RunSeconds(1);
    }
    EXPECT_EQ(SaveData::Campaign(), "a_BLDROAS");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "taken as none"));
    ASSERT_EQ(SentEventNames(), (TextList{"segment_decided", "ab_enter", "attribution_updated"}));
    EXPECT_THAT(KeysOf(Sent("attribution_updated")[0]),
                testing::StartsWith("network campaign adgroup creative tracker_name tracker_token event_id"));
    // The variant changes the collection to "blend", which is asked for once although Init ran
    // four times.
    EXPECT_EQ(log.Count(LogLevel::Info, "Couldn't fetch blend/info.json"), 1);

    SaveData::SetLevel(8);
    AttributionHelper::UpdateLevelIndex();
    const Json last = Recorded("attribution.jsonl").back();
    // The level and the variant travel as strings, the variant under the name of its experiment.
    EXPECT_EQ(last["callbackParameters"]["level_index"], "8");
    EXPECT_EQ(last["partnerParameters"]["x"], "4");
}

TEST(ExperimentsOverLaunches, AVariantGivenStaysAndTheSaveKeepsItsSizeWithANameTooLongServed) {
    TemporaryFolders folders;
    LoopbackServer server;
    const auto document = [](int version, const std::string& name) {
        Json experiments = Json::array();
        for (const std::string& each : {std::string("short"), name})
            experiments.push_back(
                {{"name", each},
                 {"participationPercentage", 1},
                 {"variants", {{{"variantId", 1}, {"ratio", 1}}, {{"variantId", 2}, {"ratio", 1}}}}});
        return Json{{"version", version},
                    {"defaults", {{"level_collection", "prod-14"}}},
                    {"experiments", experiments}}
            .dump();
    };
    const std::string folder = "config_v1/" + VersionHelper::GetVersion();
    server.ServeObject(folder + "/info.json", {R"({"latestVersion": 5, "latestConfigFile": "c.json"})"});
    // The name of 1100 characters makes the served document fail to load, so the cached version 4
    // stays in use and every launch tries again.
    server.ServeObject(folder + "/c.json", {document(5, std::string(1100, 'n'))});
    Files::Replace(Folders::PersistentData() / "config_v1" / "config.json", document(4, "other"));
    // The draws agree with the variants at equal ratios: 0.75 lies in the second half and 0.25 in
    // the first. The session number starts with two digits and keeps them over four launches, so
    // it cannot change the size of the save.
    Files::Replace(Folders::PersistentData() / "save.json",
                   R"({"session_id": 10, "ab_entries": {"data": [)"
                   R"({"key": "short", "participationDraw": 0.75, "variantId": 2},)"
                   R"({"key": "other", "participationDraw": 0.25, "variantId": 1}]}})");

    std::vector<std::uintmax_t> sizes;
    for (int launch = 0; launch < 4; ++launch) {
        const ProcessResult result = RunScript("wait 8", server.SettingsJson());
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_THAT(result.errors, testing::HasSubstr("[RemoteConfig] Failed to deserialize config: "));
        EXPECT_THAT(result.errors, testing::HasSubstr("version=4, source=Cached"));
        const Path save = Folders::PersistentData() / "save.json";
        sizes.push_back(file_size(save));
        EXPECT_EQ(ParseJson(Files::ReadText(save).value())["ab_entries"],
                  ParseJson(R"({"data": [{"key": "short", "participationDraw": 0.75, "variantId": 2},)"
                            R"({"key": "other", "participationDraw": 0.25, "variantId": 1}]})"));
    }
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

}  // namespace
}  // namespace zb
