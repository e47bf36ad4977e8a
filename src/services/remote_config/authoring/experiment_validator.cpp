/*
 * Checks a list of experiments from the outside in: the name and its uniqueness, then
 * participation and variant weights, then conditions, then the variants' values. Problems go out
 * as InvalidConfig, mostly through Require, so the first one ends the run and later checks may
 * rely on earlier ones. Values under unknown keys are the exception: they are logged and the run
 * continues.
 */
#include "services/remote_config/authoring/experiment_validator.h"

#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "services/ab_testing/controlled_keys.h"
#include "services/ab_testing/user_segment.h"

namespace zb {
namespace {

void Require(bool holds, const std::string& name, const std::string& problem) {
    if (!holds) throw InvalidConfig(name + ": " + problem);
}

bool HasEntries(const std::optional<TextList>& list) { return list && !list->empty(); }

// The types "never", "newUser" and "existingUser" pass with no list, since they have nothing to
// look up.
void ValidateCondition(const std::string& name, const ConditionDto& condition) {
    const std::string type = condition.Type.value_or("");
    Require(!type.empty(), name, "condition type is required.");
    Require(ExperimentValidator::KnownConditionTypes.contains(type), name, "unknown condition type " + type);
    if (type == "campaign") {
        Require(HasEntries(condition.Prefixes), name, "campaign condition needs prefixes.");
    } else if (type == "segment") {
        // Must come before the loop, which dereferences the optional list.
        Require(HasEntries(condition.Segments), name, "segment condition needs segments.");
        for (const std::string& entry : *condition.Segments)
            Require(ParseUserSegment(entry).has_value(), name, "unknown segment " + entry);
    } else if (type == "country") {
        Require(HasEntries(condition.Countries), name, "country condition needs countries.");
    } else if (type == "inAB" || type == "notInAB") {
        Require(HasEntries(condition.AbNames), name, type + " needs abNames.");
    }
}

void ValidateValues(const std::string& name, const VariantDto& variant) {
    for (const auto& [key, value] : variant.Values.entries) {
        // The value under an unknown key isn't checked at all; only known keys have a format to
        // hold it to.
        if (!ControlledKeys::IsKnownKey(key))
            Log::Warning("[RemoteConfig] Unknown experiment value key ignored at runtime: {}",
                         Log::Excerpt(key));
        else if (const auto check = ControlledKeys::TryValidateValue(key, value); !check)
            throw InvalidConfig(
                fmt::format("{} variant {} [{}]: {}", name, variant.VariantId, key, *check.error));
    }
}

void ValidateExperiment(const std::string& name, const ExperimentDto& experiment) {
    const float participation = experiment.ParticipationPercentage;
    // Written as what must hold, so that a NaN, which fails both comparisons, is rejected too.
    Require(participation >= 0 && participation <= 1, name,
            "participationPercentage must be between 0 and 1.");
    Require(!experiment.Variants.empty(), name, "at least one variant is required.");
    float ratioSum = 0;
    // Null variants add 0, so a list of nothing but nulls passes the emptiness check above and
    // fails on the sum.
    for (const auto& variant : experiment.Variants) ratioSum += variant ? variant->Ratio : 0;
    Require(ratioSum > 0, name, "variant ratios must sum to > 0.");

    // A null condition becomes an empty one, and is then reported as lacking its type.
    for (const auto& condition : experiment.Conditions)
        ValidateCondition(name, condition.value_or(ConditionDto()));
    for (const auto& variant : experiment.Variants)
        if (variant) ValidateValues(name, *variant);
}

}  // namespace

void ExperimentValidator::Validate(const RecordList<ExperimentDto>& experiments) {
    std::set<std::string> names;
    for (const auto& experiment : experiments) {
        // A null experiment gets an empty name and is rejected as nameless, which is what makes
        // the dereference below valid.
        const std::string name = experiment ? experiment->Name.value_or("") : "";
        if (IsBlank(name)) throw InvalidConfig("Experiment name is required.");
        // Names are compared exactly, so two that differ only in case count as different.
        if (!names.insert(name).second) throw InvalidConfig("Duplicate experiment name: " + name);
        ValidateExperiment(name, *experiment);
    }
}

}  // namespace zb
