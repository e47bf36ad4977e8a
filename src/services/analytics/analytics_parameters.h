#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zb {

/// The empty alternative stands for anything else, which the analytics service refuses.
using AnalyticsValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

struct AnalyticsParameter {
    AnalyticsParameter(std::string_view name, AnalyticsValue content)
        : key(name), value(std::move(content)) {}
    AnalyticsParameter(std::string_view name, std::same_as<std::string_view> auto text)
        : key(name), value(std::string(text)) {}

    std::string key;
    AnalyticsValue value;
};

/// An event's parameters, in the order in which their keys first came.
class AnalyticsParameters {
public:
    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<AnalyticsParameter> parameters);

    /// A key that is already there takes the new value and keeps its place.
    void Set(AnalyticsParameter parameter);
    /// A key that is already there keeps its value.
    void TryAdd(AnalyticsParameter parameter);

    auto begin() const { return _parameters.begin(); }
    auto end() const { return _parameters.end(); }

private:
    std::vector<AnalyticsParameter> _parameters;
};

}  // namespace zb
