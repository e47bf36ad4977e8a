/*
 * Checks override rules one by one: first the country and segment lists, then the values. Each
 * problem goes through Report, which either throws or logs. As logging returns, the checks are
 * written to carry on after a problem, and one run can then log several for the same rule. The
 * path built from the rule's position, counted from 0, tells the author where to look.
 */
#include "services/remote_config/authoring/override_rule_validator.h"

#include <set>

#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "services/ab_testing/controlled_keys.h"
#include "services/remote_config/override_rule_resolver.h"

namespace zb {

void OverrideRuleValidator::ValidateOverrides(const RecordList<OverrideRuleDto>& overrides,
                                              bool throwOnError) {
    for (std::size_t index = 0; index < overrides.size(); ++index) {
        const std::string path = fmt::format("overrides[{}]", index);
        if (const auto& rule = overrides[index]) {
            ValidateDimensionList(rule->Countries, path + ".countries", throwOnError, false);
            ValidateDimensionList(rule->Segments, path + ".segments", throwOnError, true);
            ValidateValues(rule->Values, path, throwOnError);
        } else {
            Report(path + ": rule is null.", throwOnError);
        }
    }
}

void OverrideRuleValidator::ValidateDimensionList(const TextList& values, const std::string& path,
                                                  bool throwOnError, bool validateSegment) {
    // The game reads an empty list as "all", but an author may just have forgotten to fill it in.
    if (values.empty()) Report(path + ": must contain at least one entry or 'all'.", throwOnError);
    // Also ends the check of an empty list, reported just above. With "all" anywhere in the list
    // the other entries decide nothing, so they aren't examined: {"all", "all"} passes.
    if (OverrideRuleResolver::IsAll(values)) return;

    std::set<std::string> seen;
    for (const std::string& value : values) {
        const std::string entry(Trim(value));
        if (entry.empty()) {
            Report(path + ": contains an empty entry.", throwOnError);
            // Without this, a second empty entry would be reported as a duplicate too, and in a
            // segment list as an unknown segment.
            continue;
        }
        // Trimmed and upper-cased, "us" and " US " are duplicates, just as the resolver treats
        // them as the same entry.
        if (!seen.insert(ToUpper(entry)).second)
            Report(fmt::format("{}: duplicate entry '{}'.", path, entry), throwOnError);
        if (validateSegment && !ParseUserSegment(entry))
            Report(fmt::format("{}: unknown segment '{}'.", path, entry), throwOnError);
    }
}

void OverrideRuleValidator::ValidateValues(const ValueTable& values, const std::string& path,
                                           bool throwOnError) {
    if (values.entries.empty()) Report(path + ": values must not be empty.", throwOnError);
    for (const auto& [key, value] : values.entries) {
        // An unknown key bypasses Report, so it never throws, even when throwOnError is set.
        if (!ControlledKeys::IsKnownKey(key))
            Log::Warning("[RemoteConfig] Unknown override value key ignored at runtime: {}",
                         Log::Excerpt(key));
        else if (const auto check = ControlledKeys::TryValidateValue(key, value); !check)
            Report(fmt::format("{}.values[{}]: {}", path, key, *check.error), throwOnError);
    }
}

// Returns only when throwOnError is false, so a caller that must not go on after a problem has to
// leave by itself.
void OverrideRuleValidator::Report(const std::string& message, bool throwOnError) {
    if (throwOnError) throw InvalidConfig(message);
    Log::Warning("[RemoteConfig] {}", message);
}

}  // namespace zb
