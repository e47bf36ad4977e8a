#pragma once

#include <map>

#include "platform/analytics/analytics_service.h"
#include "platform/analytics/crash_reporter.h"

namespace zb {

/// Writes the events to "analytics.jsonl". It is available unless "standIns.analyticsAvailable" is off.
class SandboxAnalytics final : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(AnalyticsStatus)> answer) override;
    std::string ProjectId() const override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

private:
    std::map<std::string, std::string> _userProperties;
};

/// Collects nothing.
class SandboxCrashReporter final : public CrashReporter {
public:
    void SetUserId(std::string_view userId) override;
};

}  // namespace zb
