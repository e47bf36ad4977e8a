#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

#include "platform/attribution/attribution_service.h"

namespace zb {

/// Credits the install to "standIns.campaign", or to none if that is empty, a moment after its start. Each
/// thing it is given is a line of "attribution.jsonl".
class SandboxAttribution final : public AttributionService {
public:
    void Start(AttributionConfig config) override;
    void GetAttribution(AttributionListener answer) override;

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void RemoveGlobalCallbackParameter(const std::string& key) override { _callbackParameters.erase(key); }
    void AddGlobalPartnerParameter(const std::string& key, const std::string& value) override;
    void RemoveGlobalPartnerParameter(const std::string& key) override { _partnerParameters.erase(key); }

    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void TrackEvent(const AttributionEvent& event) override;

    /// The desktop has no tracking prompt.
    int TrackingAuthorizationStatus() const override { return -1; }
    void RequestTrackingAuthorization(std::function<void(int)> answer) override;

private:
    void Record(const char* name, nlohmann::ordered_json params) const;

    std::optional<Attribution> _attribution;
    std::map<std::string, std::string> _callbackParameters, _partnerParameters;
};

}  // namespace zb
