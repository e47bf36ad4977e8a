#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace zb {

/// An analytics service that is ready at once and keeps what it is given.
class RecordingAnalytics final : public AnalyticsService {
public:
    using Parameters = nlohmann::ordered_json;

    /// Replaces the installed service.
    static RecordingAnalytics& Start() {
        Install(std::make_unique<RecordingAnalytics>());
        return static_cast<RecordingAnalytics&>(Current());
    }

    /// The parameters of each event of that name, oldest first.
    std::vector<Parameters> Named(std::string_view name) const {
        std::vector<Parameters> found;
        for (const auto& [eventName, parameters] : _events)
            if (eventName == name) found.push_back(parameters);
        return found;
    }

    void CheckDependencies(std::function<void(AnalyticsStatus)> answer) override {
        answer(AnalyticsStatus::Available);
    }
    std::string ProjectId() const override { return "test"; }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override {
        Parameters& recorded = _events.emplace_back(name, Parameters::object()).second;
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { recorded[parameter.name] = value; }, parameter.value);
    }

private:
    std::vector<std::pair<std::string, Parameters>> _events;
};

}  // namespace zb
