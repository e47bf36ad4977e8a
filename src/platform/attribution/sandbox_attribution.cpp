/*
 * Stands in for an attribution service, answering from local settings. Start records its
 * configuration and, after a delay, fills _attribution and calls the listener. Ad revenue and
 * events go through Record, which attaches the global parameters held at that moment, so a
 * parameter must be added before the calls it should accompany.
 */
#include "platform/attribution/sandbox_attribution.h"

#include <nlohmann/json.hpp>

#include "platform/stand_in/stand_in.h"
#include "platform/storage/settings.h"

namespace zb {
namespace {

constexpr float AttributionSeconds = 0.3f;

// The setting is read when the answer is due, not at Start. A campaign "summer" gives network
// "Sandbox" with that campaign; an empty setting leaves campaign and token unset.
Attribution ConfiguredAttribution() {
    const std::string campaign = Settings::Text("standIns.campaign");
    if (campaign.empty()) return {.network = "Organic", .trackerName = "Organic"};
    return {.network = "Sandbox", .campaign = campaign, .trackerName = "Sandbox", .trackerToken = "sandbox"};
}

}  // namespace

void SandboxAttribution::Start(AttributionConfig config) {
    const bool production = config.environment == AttributionEnvironment::Production;
    Record("start", {{"environment", production ? "production" : "sandbox"},
                     {"allowSuppressedLog", config.allowSuppressedLog},
                     {"verboseLog", config.verboseLog},
                     {"costDataInAttribution", config.costDataInAttribution},
                     {"sendInBackground", config.sendInBackground},
                     {"socialAppId", config.socialAppId},
                     {"externalDeviceId", config.externalDeviceId}});
    // The callback holds `this`, so the object has to outlive the delay.
    StandIn::AnswerAfter(AttributionSeconds, [this, notify = std::move(config.onAttributionChanged)] {
        // Stored before the listener runs, so a GetAttribution made inside it already sees the
        // result.
        _attribution = ConfiguredAttribution();
        if (notify) notify(_attribution);
    });
}

void SandboxAttribution::GetAttribution(AttributionListener answer) {
    // The copy is taken now: a request made before Start's answer gets nothing, even if the
    // attribution arrives in between. `answer` must not be empty.
    StandIn::AnswerAfter(0, [known = _attribution, answer = std::move(answer)] { answer(known); });
}

void SandboxAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    // emplace keeps an existing value, so a repeated key is neither changed nor recorded. The map
    // is updated first, so the line already lists the new parameter.
    if (_callbackParameters.emplace(key, value).second) Record("callback_parameter", {{key, value}});
}

void SandboxAttribution::AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
    if (_partnerParameters.emplace(key, value).second) Record("partner_parameter", {{key, value}});
}

void SandboxAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Record("ad_revenue", {{"source", revenue.source},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"adUnitId", revenue.adUnitId},
                          {"placement", revenue.placement}});
}

void SandboxAttribution::TrackEvent(const AttributionEvent& event) {
    Record("event", {{"token", event.token}, {"revenue", event.revenue}, {"currency", event.currency}});
}

void SandboxAttribution::RequestTrackingAuthorization(std::function<void(int)> answer) {
    // Answers later even though the status is known, so callers meet the same order of events as
    // with a real prompt.
    StandIn::AnswerAfter(
        0, [status = TrackingAuthorizationStatus(), answer = std::move(answer)] { answer(status); });
}

void SandboxAttribution::Record(const char* name, nlohmann::ordered_json params) const {
    StandIn::Record("attribution.jsonl", {{"name", name},
                                          {"params", std::move(params)},
                                          {"callbackParameters", _callbackParameters},
                                          {"partnerParameters", _partnerParameters}});
}

}  // namespace zb
