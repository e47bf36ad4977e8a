/*
 * Exercises the game's ad logic against a sandbox mediation on simulated time. A test sets whether
 * ads fill and what the remote configuration says, starts the services, asks for ads and taps the
 * buttons the ad shows. It then checks three traces: the results given to callbacks, the analytics
 * events sent, and the load failures gathered by the fixture. Fill and configuration have to be
 * set before the start if they are to govern the first load, which begins there.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "platform/ads/sandbox_ad_mediation.h"
#include "platform/core/frame_time.h"
#include "platform/storage/settings.h"
#include "playtest/screen_reader.h"
#include "services/ads/ad_helper.h"
#include "services/ads/no_ads_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_helper.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services_test.h"

namespace zb {
namespace {

using enum AdShowResult;
using playtest::IsTextVisible;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testing::SizeIs;

// The lists below grow over a whole test and are not reset between requests, so expectations on
// them cover the complete history.
class Ads : public EngineTest {
protected:
    /// `defaults` are the members of the configuration's object of that name.
    void Start(const std::string& defaults = {}) {
        LaunchGame("");
        Configure(defaults);
        SaveData::SetLevel(25);
        AnalyticsManager::Initialize();
        SessionHelper::Initialize();
        AdHelper::Init({});
        AdHelper::InitializeAdWaterfalls();
        Mediation().Interstitial().OnLoadFailed.Add([this](const std::string& unit, const AdError&) {
            failedUnits.push_back(unit);
            // Stores the time since the previous failure and moves the mark in one step. The first
            // gap is measured from 0.
            failureGaps.push_back(Time::Now() - std::exchange(lastFailure, Time::Now()));
        });
        // Long enough for the first load to finish, so that a test can ask for an ad at once.
        sim.RunSeconds(0.5);
    }

    // The text is pasted between braces, so it has to be valid JSON members, such as
    // "inter_frequency":"10". Can be called again in mid-test to change the rules.
    static void Configure(const std::string& defaults) {
        RemoteConfigService::Activate(
            RemoteConfigService::Deserialize(R"({"version":1,"defaults":{)" + defaults + "}}"),
            ConfigSource::Remote);
    }
    static void SetFill(bool fill) {
        Settings::Override(fmt::format(R"({{"standIns":{{"adFill":{}}}}})", fill));
    }
    static SandboxAdMediation& Mediation() {
        return static_cast<SandboxAdMediation&>(AdMediation::Current());
    }
    static std::string Unit(const std::string& name) { return Settings::Text("ads." + name + "AdId"); }

    AdCallback Collect() {
        return [this](AdShowResult result) { results.push_back(result); };
    }
    /// Asks for an interstitial. Gives the reason why it was skipped, or "shown".
    std::string AskForInterstitial() {
        // A new skip event is the sign of refusal. Comparing counts keeps a reason from an earlier
        // request from being taken for this one.
        const auto skipsBefore = Sent("ad_skip").size();
        AdHelper::ShowInterstitial(InterShowSource::LevelWin, Collect());
        const auto skips = Sent("ad_skip");
        return skips.size() > skipsBefore ? skips.back()["skip_reason"].get<std::string>() : "shown";
    }
    void AskForRewarded() {
        AdHelper::ShowRewarded(RewardedShowSource::RewardedEgo, {RewardedRewardType::InLevelMoves, 3},
                               Collect());
    }
    void WatchToTheEnd() {
        // A failed assertion leaves just this helper, not the calling test.
        ASSERT_TRUE(sim.RunUntil([] { return IsTextVisible("Close ad"); }, 5.1));
        playtest::TapElement(sim, "Close ad");
        // Gives the replacement ad time to load after the close.
        sim.RunSeconds(0.5);
    }

    std::vector<AdShowResult> results;
    std::vector<std::string> failedUnits;
    std::vector<double> failureGaps;
    double lastFailure = 0;
};

// Obstacles pile up without any being removed, so a changed answer shows that the newer rule is
// checked before the older ones. The order of checks is therefore the reverse of the steps here:
// entitlement, switch, level, timer, readiness.
TEST_F(Ads, TheFirstRuleThatForbidsAnInterstitialIsTheOneReported) {
    SetFill(false);
    Start(R"("inter_frequency":"-1")");
    EXPECT_EQ(AskForInterstitial(), "ad_not_ready");
    Configure(R"("inter_frequency":"0")");
    EXPECT_EQ(AskForInterstitial(), "inter_timer_block");
    EXPECT_TRUE(NoAdsHelper::ShouldShowButton());
    // Level 25 passes and 24 does not, and the button for removing ads follows the same limit.
    SaveData::SetLevel(24);
    EXPECT_EQ(AskForInterstitial(), "level_not_enough");
    EXPECT_FALSE(NoAdsHelper::ShouldShowButton());
    Configure(R"("inter_enabled":"false")");
    EXPECT_EQ(AskForInterstitial(), "inter_disabled");
    NoAdsHelper::EnableNoAds();
    EXPECT_EQ(AskForInterstitial(), "has_no_ads");
    // An ad that is not ready counts as a failure; a rule that forbids it counts as a skip.
    EXPECT_THAT(results, ElementsAre(Failed, Skipped, Skipped, Skipped, Skipped));
}

TEST_F(Ads, TheTimerCountsForegroundTimeAndRestartsOnlyAfterAShownAd) {
    Start(R"("inter_frequency":"10")");
    sim.RunSeconds(10);
    sim.GetEngine().SetFocus(false);
    // If time without focus counted, these 20 seconds would carry the timer well past its 10 and
    // the next request would pass.
    sim.RunSeconds(20);
    sim.GetEngine().SetFocus(true);
    EXPECT_EQ(AskForInterstitial(), "inter_timer_block");
    // So short a wait is enough only because the refused request did not restart the timer.
    sim.RunSeconds(1.2);
    ASSERT_EQ(AskForInterstitial(), "shown");
    EXPECT_FALSE(IsTextVisible("Close ad") || IsTextVisible("Skip ad"));
    WatchToTheEnd();
    EXPECT_EQ(AskForInterstitial(), "inter_timer_block");
    sim.RunSeconds(11);
    EXPECT_EQ(AskForInterstitial(), "shown");
    // The last ad is still on screen, so its result has not arrived and there are three entries
    // for four requests.
    EXPECT_THAT(results, ElementsAre(Skipped, Success, Skipped));
}

TEST_F(Ads, TheEventsOfOneShowShareItsIdAndDescribeTheAd) {
    Start(R"("inter_frequency":"-1")");
    AskForInterstitial();
    WatchToTheEnd();

    const auto start = Sent("ad_start").at(0);
    std::vector<std::string> keys;
    for (const auto& item : start.items()) keys.push_back(item.key());
    // Compares the names and order of the leading fields and ignores what follows them. A shorter
    // event would be padded with empty names and fail.
    keys.resize(14);
    EXPECT_THAT(keys, ElementsAre("ad_type", "ad_show_id", "source", "ad_unit", "ad_format", "network_name",
                                  "network_placement", "placement", "creative_id", "revenue",
                                  "latency_millis", "waterfall_name", "waterfall_test_name", "dsp_name"));
    EXPECT_EQ(start["source"], "level_win");
    EXPECT_EQ(Sent("ad_revenue").at(0)["ad_show_id"], start["ad_show_id"]);
    EXPECT_EQ(Sent("ad_complete").at(0)["ad_show_id"], start["ad_show_id"]);
    // Loading comes before any show, so there is no show to refer to yet.
    EXPECT_FALSE(Sent("ad_load").at(0).contains("ad_show_id"));
}

TEST_F(Ads, ARewardedAdSucceedsOnlyWhenWatchedWhateverTheEntitlement) {
    Start();
    // The entitlement blocks interstitials, but rewarded ads have to keep working.
    NoAdsHelper::EnableNoAds();
    AskForRewarded();
    sim.RunSeconds(1);
    playtest::TapElement(sim, "Skip ad");
    AskForRewarded();  // The next one has not loaded yet.
    sim.RunSeconds(0.5);
    AskForRewarded();
    WatchToTheEnd();

    EXPECT_THAT(results, ElementsAre(Failed, Failed, Success));
    const auto completions = Sent("ad_complete");
    // Three requests but two completions: the middle one found no ad and never started. The
    // skipped ad completes with rewarded 0 and grants nothing.
    ASSERT_THAT(completions, SizeIs(2));
    EXPECT_EQ(completions[0]["rewarded"], 0);
    EXPECT_EQ(completions[1]["rewarded"], 1);
    const auto grants = Sent("ad_reward_granted");
    ASSERT_THAT(grants, SizeIs(1));
    EXPECT_EQ(grants[0]["reward_type"], "InLevelMoves");
    EXPECT_EQ(grants[0]["reward_amount"], 3);
}

TEST_F(Ads, AnAdThatCannotBeDisplayedFailsItsRequestOnceAndIsReplaced) {
    Start(R"("inter_frequency":"-1")");
    AskForInterstitial();
    AskForRewarded();
    // Reporting the failure twice checks that the callback is not called again. One kind of ad
    // reports without details, the other with them.
    for (int notice = 0; notice < 2; ++notice) {
        Mediation().Interstitial().OnDisplayFailed.Invoke("unit", {}, std::nullopt);
        Mediation().Rewarded().OnDisplayFailed.Invoke("unit", {}, AdInfo());
    }
    sim.RunSeconds(0.5);
    EXPECT_THAT(results, ElementsAre(Failed, Failed));
    // The four notices together lead to a single event.
    EXPECT_THAT(Sent("ad_fail"), SizeIs(1));
    EXPECT_TRUE(Mediation().Interstitial().IsReady(Unit("interstitialNormal")));
    EXPECT_TRUE(Mediation().Rewarded().IsReady(Unit("rewardedNormal")));
}

TEST_F(Ads, FailedLoadsBackOffToAMinuteAndASuccessStartsThemOver) {
    SetFill(false);
    Start(R"("inter_frequency":"-1")");
    // The gaps add up to 190 seconds, so this stops after the second wait of 64 and before the
    // next attempt at about 254.
    sim.RunSeconds(195);
    EXPECT_THAT(failureGaps, Pointwise(DoubleNear(0.2), std::vector<double>{0, 2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(Sent("ad_load_fail").at(0)["error_code"], "NoFill");

    SetFill(true);
    // Goes past that attempt, which now succeeds and should reset the wait.
    sim.RunSeconds(64);
    SetFill(false);
    ASSERT_EQ(AskForInterstitial(), "shown");
    WatchToTheEnd();
    sim.RunSeconds(2.5);
    // The replacement fails after the close and is tried again 2 seconds later, not 64.
    EXPECT_NEAR(failureGaps.back(), 2, 0.2);
}

TEST_F(Ads, InBidFloorModeTheUnitsTakeTurnsAndTheFallbackIsShownWhenItFills) {
    SetFill(false);
    Start(R"("bidfloor_enabled":"true","inter_frequency":"-1")");
    const std::string high = Unit("interstitialHigh"), fallback = Unit("interstitialFallback");
    EXPECT_EQ(Mediation().ExtraParameters().at("disable_b2b_ad_unit_ids"),
              high + "," + fallback + "," + Unit("rewardedHigh") + "," + Unit("rewardedFallback"));
    EXPECT_EQ(Mediation().Interstitial().Units().at(fallback).extraParameters.at("disable_auto_retries"),
              "true");
    // Attempts come at about 0, 3 and 6 seconds, at a steady pace instead of a doubling one. The
    // next, at about 9, is the fallback's turn.
    sim.RunSeconds(7);
    EXPECT_THAT(failedUnits, ElementsAre(high, fallback, high));
    EXPECT_THAT(failureGaps, Pointwise(DoubleNear(0.2), std::vector<double>{0, 3, 3}));

    SetFill(true);
    // Reaches the fallback's turn with fill switched on, so the fallback is the unit that gets an
    // ad first.
    sim.RunSeconds(3);
    ASSERT_EQ(AskForInterstitial(), "shown");
    WatchToTheEnd();
    EXPECT_EQ(Sent("ad_complete").at(0)["ad_unit"], fallback);
    // The other unit has had its turn by now and is loaded as well.
    EXPECT_TRUE(Mediation().Interstitial().IsReady(high));
}

TEST_F(Ads, TheDebuggerFollowsTheUnitsAsTheyLoad) {
    SetFill(false);
    Start();
    Mediation().ShowMediationDebugger();
    EXPECT_TRUE(IsTextVisible(Unit("rewardedNormal")) && IsTextVisible("No fill"));
    SetFill(true);
    // The debugger stays open throughout, so its text has to change by itself once the retry
    // fills.
    sim.RunSeconds(3);
    EXPECT_TRUE(IsTextVisible("Ready"));
    playtest::TapElement(sim, "Close debugger");
    EXPECT_THAT(playtest::VisibleTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace zb
