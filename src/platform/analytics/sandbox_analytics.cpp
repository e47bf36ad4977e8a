/*
 * Sends events to a record and everything else to the log, so a run can be followed without a real
 * service. Two settings supply the availability and the project's id.
 */
#include "platform/analytics/sandbox_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/stand_in/stand_in.h"
#include "platform/storage/settings.h"

namespace zb {

void SandboxAnalytics::CheckDependencies(std::function<void(AnalyticsStatus)> answer) {
    constexpr float StartUpSeconds = 0.2f;
    // Read at the call, not when the answer is given 0.2 seconds later.
    const bool available = Settings::Flag("standIns.analyticsAvailable");
    StandIn::AnswerAfter(StartUpSeconds, [available, answer = std::move(answer)] {
        answer(available ? AnalyticsStatus::Available : AnalyticsStatus::Unavailable);
    });
}

std::string SandboxAnalytics::ProjectId() const { return Settings::Text("analyticsProjectId"); }

void SandboxAnalytics::SetUserId(std::string_view userId) {
    Log::Info("[Sandbox] Analytics user: {}", userId);
}

void SandboxAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Stores the new value and compares the old one, so setting "level" to "3" twice logs once. A
    // new property starts empty, so a first value of "" isn't logged.
    if (std::exchange(_userProperties[std::string(name)], value) != value)
        Log::Info("[Sandbox] Analytics user property: {}={}", name, value);
}

void SandboxAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    // Keeps the parameters in the order given; numbers stay numbers, and a repeated name keeps its
    // last value.
    auto params = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    StandIn::Record("analytics.jsonl", {{"name", name}, {"params", std::move(params)}});
}

void SandboxCrashReporter::SetUserId(std::string_view userId) {
    Log::Info("[Sandbox] Crash reports would name user {}", userId);
}

}  // namespace zb
