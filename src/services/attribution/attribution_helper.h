#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/attribution/attribution_service.h"

namespace zb {

struct AdInfo;

struct AttributionEventKeys {
    /// The token of the purchase-revenue event, for AttributionService::TrackEvent.
    static std::string InAppPurchase();
};

/// Learns which campaign brought the install, and tells the attribution service how the player does.
/// Main thread only.
class AttributionHelper {
public:
    /// Campaign names are short. A far longer one is not a name, and it would go out with events and into the
    /// save for good.
    static constexpr std::size_t MaxCampaignBytes = 256;
    /// UTF-8 of at most MaxCampaignBytes, which the save keeps as it is.
    static bool IsCampaignName(std::string_view campaign);

    static std::string AppToken();

    static void Init();
    /// Call it when the saved level has changed.
    static void UpdateLevelIndex();
    static void TrackAdRevenue(std::string_view adUnitId, const AdInfo& impression);

private:
    static AttributionConfig GetConfig();
    static void SetABParameters();
    static void OnAttributionChanged(const std::optional<Attribution>& attribution);
};

}  // namespace zb
