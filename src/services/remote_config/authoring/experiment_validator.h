#pragma once

#include <array>
#include <set>

#include "services/remote_config/authoring/invalid_config.h"
#include "services/remote_config/remote_config_data.h"

namespace zb {

/// Rejects the malformed experiments that the running game would put up with.
class ExperimentValidator {
public:
    static constexpr std::array<std::string_view, 8> ConditionTypes = {
        "never", "newUser", "existingUser", "campaign", "segment", "country", "inAB", "notInAB"};
    static inline const std::set<std::string_view> KnownConditionTypes{ConditionTypes.begin(),
                                                                       ConditionTypes.end()};

    /// Throws InvalidConfig at the first problem. A value of an unknown key only logs a warning.
    static void Validate(const RecordList<ExperimentDto>& experiments);
};

}  // namespace zb
