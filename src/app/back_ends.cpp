#include "app/back_ends.h"

#include "platform/analytics/sandbox_analytics.h"
#include "platform/attribution/sandbox_attribution.h"
#include "platform/review/sandbox_review_service.h"

namespace zb {

void InstallBackEnds() {
    AnalyticsService::Install(std::make_unique<SandboxAnalytics>());
    CrashReporter::Install(std::make_unique<SandboxCrashReporter>());
    AttributionService::Install(std::make_unique<SandboxAttribution>());
    ReviewService::Install(std::make_shared<SandboxReviewService>());
}

}  // namespace zb
