/*
 * Sends events to the analytics service, or stores them until it is ready. Initialize starts a
 * check whose answer, if the service is available, sets _app and _initialized and sends what was
 * stored. New and stored events both pass through Handle, which adds the common parameters and
 * then converts and sends the event or leaves it to the offline store.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>

#include "foundation/inventory/inventory_helper.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/utils/user_helper.h"
#include "foundation/utils/version_helper.h"
#include "gameplay/levels/level_collection_helper.h"
#include "gameplay/streak_helper.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/uuid.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/ads/no_ads_helper.h"
#include "services/analytics/analytics_offline_store.h"
#include "services/analytics/session_helper.h"

namespace zb {
namespace {

// The fields have no labels, so their position alone tells them apart. "5,0,1200,2,0" means five
// lives, no entitlement, 1200 coins, two rockets and no unlimited life.
std::string InventoryText() {
    return fmt::format("{},{},{},{},{}", ServiceLocator::Get<LifeHelper>().GetCurrentLifeCount(),
                       NoAdsHelper::HasNoAds() ? 1 : 0, InventoryHelper::GetAmount(InventoryItemType::Coin),
                       InventoryHelper::GetAmount(InventoryItemType::PrelevelRocket),
                       std::max(0, TimedInventoryHelper::GetTime(TimedInventoryItemType::UnlimitedLife)));
}

// Runs again when a stored event is sent. TryAdd rather than Set matters then, because the event
// already holds these keys from the time it was logged.
void AddCommonParameters(AnalyticsParameters& parameters) {
    const std::string collection = LevelCollectionHelper::GetCollectionToUse();
    const auto metaData = LevelCollectionHelper::GetMetaDataForCollection(collection);
    parameters.TryAdd({"event_id", Uuid::New().Digits()});
    parameters.TryAdd({"orig_ts_ms", std::to_string(Clock::Current().UnixMilliseconds())});
    parameters.TryAdd({"vusk_user_id", UserHelper::GetUserId()});
    parameters.TryAdd({"app_version", VersionHelper::GetVersion()});
    parameters.TryAdd({"session_id", SessionHelper::GetSessionId()});
    parameters.TryAdd({"level_index", SaveData::Level()});
    parameters.TryAdd({"inventory", InventoryText()});
    parameters.TryAdd({"streak", StreakHelper::GetStreakCountForAnalytics()});
    parameters.TryAdd({"ab_values", ABHelper::GetABDataForAnalytics()});
    parameters.TryAdd({"level_collection_name", collection});
    // A collection without metadata is reported as version 0.
    parameters.TryAdd({"level_collection_version", metaData ? metaData->version : 0});
}

AnalyticsService::Parameter ToServiceParameter(const AnalyticsParameter& parameter) {
    const auto convert = [&]<class T>(const T& value) -> AnalyticsService::Parameter {
        // An empty value has no form that the service could take, so it throws and names the key.
        // SendOfflineEvents catches this for stored events.
        if constexpr (std::same_as<T, std::monostate>)
            throw std::invalid_argument("Unsupported parameter type with key: " + parameter.key);
        else
            return {parameter.key, value};
    };
    return std::visit(convert, parameter.value);
}

}  // namespace

void AnalyticsManager::Initialize() {
    // After a failed check _initialized stays false, so events go on being stored and a later call
    // asks again.
    if (!_initialized) AnalyticsService::Current().CheckDependencies(OnDependenciesChecked);
}

void AnalyticsManager::LogEvent(std::string_view name, AnalyticsParameters parameters) {
    Handle(name, std::move(parameters), true);
}

void AnalyticsManager::LogTogether(const Action& raise) { AnalyticsOfflineStore::WriteTogether(raise); }

void AnalyticsManager::SetSegmentUserProperty(std::string_view segment) {
    if (_initialized && !segment.empty()) _app->SetUserProperty(SegmentUserProperty, segment);
}

void AnalyticsManager::OnDependenciesChecked(AnalyticsStatus status) {
    if (status != AnalyticsStatus::Available)
        return Log::Error("[Analytics] Could not start: {}", ToString(status));
    // Set before _initialized, because the other methods dereference _app as soon as that flag is
    // true.
    _app = &AnalyticsService::Current();
    _initialized = true;
    Log::Info("[Analytics] Started for project {}", _app->ProjectId());
    OnInitializeSuccess();
    _app->SetUserId(UserHelper::GetUserId());
    CrashReporter::Current().SetUserId(UserHelper::GetUserId());
}

void AnalyticsManager::OnInitializeSuccess() {
    SetSegmentUserProperty(SaveData::Segment());
    SendOfflineEvents();
}

void AnalyticsManager::SendOfflineEvents() {
    const std::vector<AnalyticsEvent> events = AnalyticsOfflineStore::GetStoredEvents();
    if (events.empty()) return;
    std::vector<AnalyticsEvent> unsent;
    for (const AnalyticsEvent& event : events) {
        try {
            // Saving is turned off here, since the event is still in the store and would be added
            // a second time.
            if (!Handle(event.name, event.parameters, false)) unsent.push_back(event);
        } catch (const std::invalid_argument& error) {
            // An event that cannot be converted is dropped for good, so that it does not hold up
            // the ones after it.
            Log::Warning("[Analytics] Dropped stored event '{}': {}", event.name, error.what());
        }
    }
    // The file is left alone here because SaveMany writes it next, even for an empty list. One
    // write thus replaces the old events, and until then they remain on disk.
    AnalyticsOfflineStore::Clear(false);
    AnalyticsOfflineStore::SaveMany(unsent);
}

bool AnalyticsManager::Handle(std::string_view name, AnalyticsParameters parameters, bool allowOffline) {
    // Done before the check for readiness, so that a stored event carries the player's state at
    // the time it happened.
    AddCommonParameters(parameters);
    if (!_initialized) {
        if (allowOffline) AnalyticsOfflineStore::SaveOne(name, parameters);
        return false;
    }
    // The whole list is converted first, so a value that throws leaves nothing half sent.
    std::vector<AnalyticsService::Parameter> converted;
    for (const AnalyticsParameter& parameter : parameters) converted.push_back(ToServiceParameter(parameter));
    // The user property is brought up to date before the event goes out, as the segment may have
    // changed since the last one.
    SetSegmentUserProperty(ToString(SegmentationHelper::GetSegment()));
    _app->LogEvent(name, converted);
    return true;
}

}  // namespace zb
