/*
 * Gives each platform service the object that will carry it out: sandbox versions for ads, store,
 * analytics, crash reports, attribution and reviews, and rumble for haptics. LaunchGame calls this
 * before it registers content or runs hooks, so both find the services in place.
 */
#include "app/back_ends.h"

#include "platform/ads/sandbox_ad_mediation.h"
#include "platform/analytics/sandbox_analytics.h"
#include "platform/attribution/sandbox_attribution.h"
#include "platform/haptics/rumble_haptics.h"
#include "platform/review/sandbox_review_service.h"
#include "platform/store/sandbox_store.h"

namespace zb {

void InstallBackEnds() {
    AdMediation::Install(std::make_unique<SandboxAdMediation>());
    Store::Install(std::make_unique<SandboxStore>());
    AnalyticsService::Install(std::make_unique<SandboxAnalytics>());
    CrashReporter::Install(std::make_unique<SandboxCrashReporter>());
    AttributionService::Install(std::make_unique<SandboxAttribution>());
    Haptics::Install(std::make_unique<RumbleHaptics>());
    ReviewService::Install(std::make_unique<SandboxReviewService>());
}

}  // namespace zb
