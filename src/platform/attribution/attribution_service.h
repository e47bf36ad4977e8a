#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/back_end.h"

namespace zb {

/// Where an install came from.
struct Attribution {
    std::optional<std::string> network, campaign, adgroup, creative, trackerName, trackerToken;
};

using AttributionListener = std::function<void(const std::optional<Attribution>&)>;

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressedLog = false;
    bool verboseLog = false;
    bool costDataInAttribution = false;
    bool sendInBackground = false;
    std::string socialAppId;
    std::string externalDeviceId;
    AttributionListener onAttributionChanged;
};

/// What one ad impression earned.
struct AttributionAdRevenue {
    /// The `source` of revenue that the ad mediation reported.
    static constexpr const char* MediationSource = "ad_mediation";

    std::string source;
    double revenue = 0;
    std::string currency, network, adUnitId, placement;
};

/// Something that the player paid for.
struct AttributionEvent {
    std::string token;
    double revenue = 0;
    std::string currency;
};

/// The service that ties installs and revenue to advertising campaigns. Main thread only, answers included.
class AttributionService : public BackEnd<AttributionService> {
public:
    virtual void Start(AttributionConfig config) = 0;
    /// Answers later, with nothing if the attribution isn't known yet.
    virtual void GetAttribution(AttributionListener answer) = 0;

    // Global parameters go with everything that is sent, and may be set before Start. Adding a key that is
    // already there changes nothing: remove it first.
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveGlobalCallbackParameter(const std::string& key) = 0;
    virtual void AddGlobalPartnerParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveGlobalPartnerParameter(const std::string& key) = 0;

    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;

    /// Whether the player allows tracking: -1 unknown, 0 not asked yet, 1 restricted, 2 denied, 3 allowed.
    virtual int TrackingAuthorizationStatus() const = 0;
    /// Asks the player, on a platform that has such a prompt, and answers later with the status.
    virtual void RequestTrackingAuthorization(std::function<void(int)> answer) = 0;
};

}  // namespace zb
