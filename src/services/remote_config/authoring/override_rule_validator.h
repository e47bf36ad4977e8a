#pragma once

#include "services/remote_config/authoring/invalid_config.h"
#include "services/remote_config/remote_config_data.h"

namespace zb {

class OverrideRuleValidator {
public:
    /// Throws InvalidConfig at the first problem, or else logs each as a warning. A value of an unknown key
    /// is never more than a warning.
    static void ValidateOverrides(const RecordList<OverrideRuleDto>& overrides, bool throwOnError);

private:
    static void ValidateDimensionList(const TextList& values, const std::string& path, bool throwOnError,
                                      bool validateSegment);
    static void ValidateValues(const ValueTable& values, const std::string& path, bool throwOnError);
    static void Report(const std::string& message, bool throwOnError);
};

}  // namespace zb
