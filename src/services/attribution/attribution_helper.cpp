/*
 * Starts the attribution service with the player's id, level and test variants, and acts on the
 * campaign that it answers with. Init sets the parameters, starts the service and asks for the
 * attribution; the answer reaches OnAttributionChanged through that request or through the
 * callback set in GetConfig. When a campaign is accepted it is saved, the segment and the tests
 * are evaluated again, and the resulting variants go back to the service. Once a non-empty
 * campaign is saved, later answers change nothing.
 */
#include "services/attribution/attribution_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/common_utils.h"
#include "foundation/utils/user_helper.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/levels/remote_collection_updater.h"
#include "platform/ads/ad_info.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/storage/settings.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/analytics/analytics_manager.h"

namespace zb {
namespace {

AttributionService& Service() { return AttributionService::Current(); }

// Absent fields go out as empty strings, so the event has the same keys each time.
void Report(const Attribution& attribution) {
    AnalyticsManager::LogEvent(AnalyticsEvents::AttributionUpdated,
                               {{"network", attribution.network.value_or("")},
                                {"campaign", attribution.campaign.value_or("")},
                                {"adgroup", attribution.adgroup.value_or("")},
                                {"creative", attribution.creative.value_or("")},
                                {"tracker_name", attribution.trackerName.value_or("")},
                                {"tracker_token", attribution.trackerToken.value_or("")}});
}

}  // namespace

std::string AttributionEventKeys::InAppPurchase() { return Settings::Text("attribution.purchaseEventToken"); }

std::string AttributionHelper::AppToken() { return Settings::Text("attribution.appToken"); }

void AttributionHelper::Init() {
    Service().AddGlobalCallbackParameter("vusk_user_id", UserHelper::GetUserId());
    UpdateLevelIndex();
    SetABParameters();
    // The parameters above are set before the start, so they are in place for whatever the service
    // sends first.
    Service().Start(GetConfig());
    Service().GetAttribution(OnAttributionChanged);
}

void AttributionHelper::UpdateLevelIndex() {
    Service().RemoveGlobalCallbackParameter("level_index");
    Service().AddGlobalCallbackParameter("level_index", std::to_string(SaveData::Level()));
}

// The ad unit comes from the impression; the first argument is ignored. Revenue is reported as US
// dollars without conversion.
void AttributionHelper::TrackAdRevenue(std::string_view /*adUnitId*/, const AdInfo& impression) {
    Service().TrackAdRevenue({.source = AttributionAdRevenue::MediationSource,
                              .revenue = impression.revenue,
                              .currency = "USD",
                              .network = impression.networkName,
                              .adUnitId = impression.adUnitId,
                              .placement = impression.placement});
}

AttributionConfig AttributionHelper::GetConfig() {
    // Fixed at compile time: a production build uses the production environment with verbose
    // logging off, any other build the sandbox with it on.
    constexpr bool IsProd = CommonUtils::IsProd();
    return {.appToken = AppToken(),
            .environment = IsProd ? AttributionEnvironment::Production : AttributionEnvironment::Sandbox,
            .allowSuppressedLog = IsProd,
            .verboseLog = !IsProd,
            .costDataInAttribution = true,
            .sendInBackground = true,
            .socialAppId = Settings::Text("attribution.socialAppId"),
            .externalDeviceId = UserHelper::GetUserId(),
            .onAttributionChanged = OnAttributionChanged};
}

// Runs in Init and again after a campaign is saved, as the variants may differ by then. Each name
// is removed before it is added, so the new variant replaces the earlier one.
void AttributionHelper::SetABParameters() {
    for (const auto& [name, variant] : ABHelper::GetABValuesForAttribution()) {
        Service().RemoveGlobalPartnerParameter(name);
        Service().AddGlobalPartnerParameter(name, variant);
    }
}

bool AttributionHelper::IsCampaignName(std::string_view campaign) {
    // The size is tested first, so a huge text is not scanned: 256 bytes can pass, 257 can't.
    return campaign.size() <= MaxCampaignBytes && Utf8::IsValid(campaign);
}

void AttributionHelper::OnAttributionChanged(const std::optional<Attribution>& attribution) {
    if (!attribution || !attribution->campaign || !SaveData::Campaign().empty()) return;
    if (!IsCampaignName(*attribution->campaign))
        return Log::Warning(
            "[Attribution] The campaign, of {} bytes, is not a name that the game can keep; "
            "it is taken as none.",
            attribution->campaign->size());
    // Read before the campaign is saved, since the steps below can change which collection is
    // configured.
    const std::string collectionBefore = LevelCollectionHelper::GetConfiguredCollection();

    SaveData::SetCampaign(*attribution->campaign);
    SegmentationHelper::EvaluateSegment();
    ABHelper::EvaluateEligibleABs();
    // Has to follow the evaluation, whose results it sends.
    SetABParameters();

    const std::string collection = LevelCollectionHelper::GetConfiguredCollection();
    // An update is also asked for when the name is unchanged but the collection has no local copy.
    if (collection != collectionBefore || !LevelCollectionHelper::HasLocalCollection(collection))
        RemoteCollectionUpdater::RequestCollectionUpdateIfNeeded();
    Report(*attribution);
}

}  // namespace zb
