#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_types.h"
#include "services/analytics/analytics_parameters.h"

namespace zb {

/// The analytics events of one format. An event that describes an ad is left out when the mediation gave no
/// information about it.
class AdReporter {
public:
    explicit AdReporter(std::string adType) : _adType(std::move(adType)) {}

    void SendLoad(AdFormat::Info info) const;
    void SendLoadFail(AdFormat::Unit unit, const AdError& error) const;
    void SendSkip(std::string_view reason, std::string_view source) const;

    /// Opens a new show, to which the events below belong from now on.
    void BeginShow(std::string_view source, AdFormat::Info lastLoaded);
    void SendComplete(AdFormat::Info info, bool rewarded) const;
    void SendRewardGranted(RewardedReward reward) const;
    void SendFail(AdFormat::Info info, const AdError& error) const;
    /// Any thread. Tells the attribution service too. `extra` follows the ad's description.
    void QueueRevenue(AdFormat::Unit unit, AdFormat::Info info, AnalyticsParameters extra = {}) const;

private:
    void SendAboutShow(std::string_view event, AdFormat::Info info,
                       const AnalyticsParameters& extra = {}) const;
    AnalyticsParameters ShowParameters() const;

    std::string _adType;
    std::string _lastShowGuid;
    std::string _lastShowSource;
};

}  // namespace zb
