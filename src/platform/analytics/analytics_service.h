#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/back_end.h"

namespace zb {

enum class AnalyticsStatus { Available, Unavailable };

constexpr std::string_view ToString(AnalyticsStatus status) {
    return status == AnalyticsStatus::Available ? "Available" : "Unavailable";
}

/// The service that collects events. Main thread only, its answer included.
class AnalyticsService : public BackEnd<AnalyticsService> {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    /// Answers later. Nothing else may be called until it has answered Available.
    virtual void CheckDependencies(std::function<void(AnalyticsStatus)> answer) = 0;

    virtual std::string ProjectId() const = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};

}  // namespace zb
