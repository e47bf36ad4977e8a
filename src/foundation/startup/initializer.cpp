/*
 * Starts a group of services in a fixed order and, in a separate routine, asks for tracking
 * permission and waits for the answer. The order of the steps carries meaning, since later ones
 * may read what earlier ones have set up. The two entry points share no state.
 */
#include "foundation/startup/initializer.h"

#include "foundation/haptics/haptic_manager.h"
#include "foundation/registry/kept_object.h"
#include "foundation/utils/common_utils.h"
#include "platform/attribution/attribution_service.h"
#include "platform/core/errors.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_helper.h"
#include "services/net/country_helper.h"
#include "services/store/iap_manager.h"

namespace zb {
namespace {

void LogAttAnswer(Initializer::ATTStatus status) {
    using enum Initializer::ATTStatus;
    switch (status) {
        case NotDetermined:
            return Log::Info("[ATT] Status: Not determined (user has not been prompted yet).");
        case Restricted:
            return Log::Warning("[ATT] Status: Restricted (parental controls or system restrictions).");
        case Denied: return Log::Info("[ATT] Status: Denied (user declined tracking).");
        case Authorized: return Log::Info("[ATT] Status: Authorized (tracking allowed).");
        case UnableToRetrieve: return Log::Warning("[ATT] Status: Unable to retrieve ATT status.");
    }
    // Each case above returns, so only a number outside the enum gets here. The cast from int lets
    // such a number through unchanged.
    Log::Error("[ATT] Unknown status received: {}", static_cast<int>(status));
}

}  // namespace

void Initializer::Init() { CreateKept<Initializer>("Initializer"); }

void Initializer::Initialize() {
    Guarded(AnalyticsManager::Initialize);
    // The enrolment tells new players from returning ones by the session counter.
    Guarded(SessionHelper::Initialize);
    Guarded(SegmentationHelper::EvaluateSegment);
    Guarded(ABHelper::EvaluateEligibleABs);
    Guarded(CountryHelper::EnsureInstallCountry);
    Guarded(IAPManager::Init);
    Guarded(HapticManager::Init);
}

Routine Initializer::TryShowAttPopup() {
    if (CommonUtils::IsEditor() || !CommonUtils::IsIOS()) co_return;
    AttributionService& attribution = AttributionService::Current();
    // Only 0 goes on to the request. An answer given earlier ends the routine, and so does -1, a
    // status that could not be retrieved.
    if (ATTStatus{attribution.TrackingAuthorizationStatus()} != ATTStatus::NotDetermined) co_return;

    // Shared with the callback, so the flag stays valid even if the answer comes after this
    // routine has been destroyed.
    const auto answered = std::make_shared<bool>(false);
    attribution.RequestTrackingAuthorization([answered](int status) {
        LogAttAnswer(ATTStatus{status});
        *answered = true;
    });
    while (!*answered) co_await NextFrame();
}

}  // namespace zb
