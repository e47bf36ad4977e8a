/*
 * Builds the analytics events of an ad format and passes them to AnalyticsManager. BeginShow
 * stores a fresh id and the source, and ShowParameters puts both into the later events of that
 * show, so that they can be joined. Load, load failure and skip events stand outside a show and
 * carry no show id. Revenue may arrive on another thread, so its work is queued for the main
 * thread, where the stored state is read.
 */
#include "services/ads/ad_reporter.h"

#include "foundation/routines/main_thread_dispatcher.h"
#include "platform/core/uuid.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_helper.h"

namespace zb {
namespace {

// The left list is taken by value, so the sum is a new list and the caller's own stays as it was.
AnalyticsParameters operator+(AnalyticsParameters first, const AnalyticsParameters& second) {
    for (const AnalyticsParameter& parameter : second) first.Set(parameter);
    return first;
}

AnalyticsParameters Describe(const AdInfo& ad) {
    return {{"ad_unit", ad.adUnitId},
            {"ad_format", ad.adFormat},
            {"network_name", ad.networkName},
            {"network_placement", ad.networkPlacement},
            {"placement", ad.placement},
            {"creative_id", ad.creativeId},
            {"revenue", ad.revenue},
            {"latency_millis", ad.latencyMillis},
            {"waterfall_name", ad.waterfallName},
            {"waterfall_test_name", ad.waterfallTestName},
            {"dsp_name", ad.dspName}};
}

AnalyticsParameters Describe(const AdError& error) {
    return {{"error_message", error.message}, {"error_code", ToString(error.code)}};
}

}  // namespace

void AdReporter::SendLoad(AdFormat::Info info) const {
    if (!info) return;
    AnalyticsManager::LogEvent(AnalyticsEvents::AdLoad,
                               AnalyticsParameters{{"ad_type", _adType}} + Describe(*info));
}

// A failed load has no AdInfo to describe, so the event takes the unit from the notice and is sent
// in either case.
void AdReporter::SendLoadFail(AdFormat::Unit unit, const AdError& error) const {
    const AnalyticsParameters failed{{"ad_type", _adType}, {"ad_unit", unit}};
    AnalyticsManager::LogEvent(AnalyticsEvents::AdLoadFail, failed + Describe(error));
}

void AdReporter::SendSkip(std::string_view reason, std::string_view source) const {
    AnalyticsManager::LogEvent(AnalyticsEvents::AdSkip,
                               {{"ad_type", _adType}, {"skip_reason", reason}, {"source", source}});
}

void AdReporter::BeginShow(std::string_view source, AdFormat::Info lastLoaded) {
    // Id and source must be set before the start event goes out, because ShowParameters reads
    // them. Without information about the ad the start event is left out, but the id is still
    // renewed for the events that follow.
    _lastShowGuid = Uuid::New().Hyphenated();
    _lastShowSource = source;
    SendAboutShow(AnalyticsEvents::AdStart, lastLoaded);
}

void AdReporter::SendComplete(AdFormat::Info info, bool rewarded) const {
    SendAboutShow(AnalyticsEvents::AdComplete, info, {{"rewarded", rewarded ? 1 : 0}});
}

// Describes no ad, so it goes round SendAboutShow and its check. The caller decides whether the
// event fits.
void AdReporter::SendRewardGranted(RewardedReward reward) const {
    const AnalyticsParameters granted{{"reward_type", ToString(reward.Type)},
                                      {"reward_amount", reward.Amount}};
    AnalyticsManager::LogEvent(AnalyticsEvents::AdRewardGranted, ShowParameters() + granted);
}

void AdReporter::SendFail(AdFormat::Info info, const AdError& error) const {
    SendAboutShow(AnalyticsEvents::AdFail, info, Describe(error));
}

void AdReporter::QueueRevenue(AdFormat::Unit unit, AdFormat::Info info, AnalyticsParameters extra) const {
    // Checked before queueing, because the queued work dereferences info for the attribution call.
    if (!info) return;
    // The work holds this, so the reporter must outlive the queue.
    MainThreadDispatcher::Run([this, unit, info, extra = std::move(extra)] {
        SendAboutShow(AnalyticsEvents::AdRevenue, info, extra);
        AttributionHelper::TrackAdRevenue(unit, *info);
    });
}

void AdReporter::SendAboutShow(std::string_view event, AdFormat::Info info,
                               const AnalyticsParameters& extra) const {
    if (info) AnalyticsManager::LogEvent(event, ShowParameters() + Describe(*info) + extra);
}

// After a won level an interstitial gives ad_type "inter", the id of the show and source
// "level_win".
AnalyticsParameters AdReporter::ShowParameters() const {
    return {{"ad_type", _adType}, {"ad_show_id", _lastShowGuid}, {"source", _lastShowSource}};
}

}  // namespace zb
