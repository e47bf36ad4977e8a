#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_parameters.h"

namespace zb {

class AnalyticsService;
enum class AnalyticsStatus;

/// The one way to report an event. Events wait in a file until the analytics service is ready, which may
/// be at a later launch. Main thread only.
class AnalyticsManager {
public:
    static constexpr std::string_view SegmentUserProperty = "segment";

    static void Initialize();

    /// `LogEvent(AnalyticsEvents::ABEnter, {{"ab_name", name}, {"variant", 2}})`
    /// Adds the common parameters, which describe the player at this moment, after the given ones.
    static void LogEvent(std::string_view name, AnalyticsParameters parameters = {});

    /// Runs `raise`, whose events that have to wait reach the file in one write when it is done.
    static void LogTogether(const Action& raise);

    /// Does nothing before the service is ready, or with an empty text.
    static void SetSegmentUserProperty(std::string_view segment);

private:
    static void OnDependenciesChecked(AnalyticsStatus status);
    static void OnInitializeSuccess();
    static void SendOfflineEvents();
    /// Whether the event went to the service.
    static bool Handle(std::string_view name, AnalyticsParameters parameters, bool allowOffline);

    static inline bool _initialized = false;
    static inline AnalyticsService* _app = nullptr;
};

}  // namespace zb
