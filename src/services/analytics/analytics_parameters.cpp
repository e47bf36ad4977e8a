/*
 * Holds key and value pairs in a plain vector, where a linear search before each insertion keeps
 * any key from appearing twice.
 */
#include "services/analytics/analytics_parameters.h"

#include <algorithm>

namespace zb {

// Going through Set makes the last of duplicate keys win: a=1, b=2, a=3 ends as a=3, b=2.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<AnalyticsParameter> parameters) {
    for (const AnalyticsParameter& parameter : parameters) Set(parameter);
}

void AnalyticsParameters::Set(AnalyticsParameter parameter) {
    const auto found = std::ranges::find(_parameters, parameter.key, &AnalyticsParameter::key);
    if (found == _parameters.end())
        _parameters.push_back(std::move(parameter));
    else
        found->value = std::move(parameter.value);
}

void AnalyticsParameters::TryAdd(AnalyticsParameter parameter) {
    if (std::ranges::count(_parameters, parameter.key, &AnalyticsParameter::key) == 0)
        _parameters.push_back(std::move(parameter));
}

}  // namespace zb
