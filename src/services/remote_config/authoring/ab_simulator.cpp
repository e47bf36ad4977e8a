/*
 * Estimates which values a described player could receive for a key, and how likely each is.
 * GetValueDistribution starts with a mass of 1 standing for the whole population and passes it
 * through the eligible experiments in document order. ApplyExperiment moves part of that mass into
 * the shared table of shares and returns the remainder for the next experiment. What is left at
 * the end goes to the base value, which comes from the override rules or else the defaults.
 * Eligibility is decided separately, by testing an experiment's conditions against the context.
 */
#include "services/remote_config/authoring/ab_simulator.h"

#include <algorithm>
#include <map>

#include "services/ab_testing/ab_conditions.h"
#include "services/remote_config/override_rule_resolver.h"

namespace zb {
namespace {

/// Each value's share of the players.
using Shares = std::map<std::string, float>;

void Add(Shares& shares, const std::string& value, float share) {
    if (share > 0) shares[value] += share;
}

// A missing variant or a negative ratio weighs nothing, so no share can turn negative.
float Weight(const std::optional<VariantDto>& variant) {
    return variant ? std::max(variant->Ratio, 0.0f) : 0;
}

/// Hands the experiment's part of `mass` to its values, and returns what it leaves to the later sources.
float ApplyExperiment(const ExperimentDto& experiment, std::string_view key, float mass, Shares& shares) {
    float totalWeight = 0;
    for (const auto& variant : experiment.Variants) totalWeight += Weight(variant);
    // Without any weight the division below would be by zero, so the whole mass passes on.
    if (totalWeight <= 0) return mass;

    const float participating = std::clamp(experiment.ParticipationPercentage, 0.0f, 1.0f) * mass;
    // With mass 1, participation 0.5 and ratios 1 and 3, the variants get 0.125 and 0.375. If the
    // second has no value for the key, 0.5 + 0.375 = 0.875 passes on.
    float passing = mass - participating;
    for (const auto& variant : experiment.Variants) {
        const float share = participating * Weight(variant) / totalWeight;
        if (const auto value = variant ? variant->Values.Get(key) : std::nullopt)
            Add(shares, *value, share);
        else
            passing += share;
    }
    return passing;
}

}  // namespace

TextList AbSimulator::GetEligibleExperimentNames(const RemoteConfigData& config, const Context& context) {
    TextList names;
    for (const auto& experiment : config.Experiments)
        if (experiment && !experiment->Name.value_or("").empty() && IsEligible(*experiment, context))
            names.push_back(*experiment->Name);
    return names;
}

std::optional<std::string> AbSimulator::GetBaseValue(const RemoteConfigData& config, std::string_view key,
                                                     const Context& context) {
    const auto rule = OverrideRuleResolver::Resolve(config.Overrides, context.Country, context.Segment, key);
    // The test is whether a rule applied, not whether it gave a value: a rule that holds the key
    // with no value hides the default.
    return rule.HasValue() ? rule.Value : config.Defaults.Get(key);
}

std::vector<AbSimulator::ValueChance> AbSimulator::GetValueDistribution(const RemoteConfigData& config,
                                                                        std::string_view key,
                                                                        const Context& context) {
    constexpr float Negligible = 0.0001f;
    Shares shares;
    float mass = 1;
    for (const auto& experiment : config.Experiments)
        if (experiment && std::ranges::count(experiment->ControlledKeys, key) > 0 &&
            IsEligible(*experiment, context))
            mass = ApplyExperiment(*experiment, key, mass, shares);
    // Adds to the existing share if an experiment already gives the base value, and adds nothing
    // once the mass is used up.
    Add(shares, GetBaseValue(config, key, context).value_or("(unset)"), mass);

    std::vector<ValueChance> chances;
    for (const auto& [value, share] : shares)
        if (share > Negligible) chances.push_back({value, share});
    // The map yields values in text order, and the stable sort keeps that order among equal
    // probabilities.
    std::ranges::stable_sort(chances, std::greater(), &ValueChance::Probability);
    return chances;
}

bool AbSimulator::IsEligible(const ExperimentDto& experiment, const Context& context) {
    // An experiment without conditions admits everybody, while a null condition admits nobody.
    return std::ranges::all_of(experiment.Conditions, [&](const std::optional<ConditionDto>& condition) {
        return condition && IsConditionSatisfied(*condition, context);
    });
}

bool AbSimulator::IsConditionSatisfied(const ConditionDto& condition, const Context& context) {
    const auto entries = [](const std::optional<TextList>& list) { return list.value_or(TextList()); };
    const auto isSegment = [&](const std::string& entry) {
        return ParseUserSegment(entry) == context.Segment;
    };
    const auto isEnrolled = [&](const std::string& name) { return context.EnrolledAbNames.contains(name); };
    const TextList abNames = entries(condition.AbNames);

    const auto& type = condition.Type;
    if (type == "newUser") return context.IsNewUser;
    if (type == "existingUser") return !context.IsNewUser;
    // Names has no wildcard, so unlike in an override rule, an "all" entry here doesn't match
    // every country.
    if (type == "country") return OverrideRuleResolver::Names(entries(condition.Countries), context.Country);
    if (type == "campaign") return CampaignCondition::Matches(entries(condition.Prefixes), context.Campaign);
    if (type == "segment") return std::ranges::any_of(entries(condition.Segments), isSegment);
    // An empty list must be ruled out first, since all_of holds for it. For "notInAB" below, an
    // empty list counts as met.
    if (type == "inAB") return !abNames.empty() && std::ranges::all_of(abNames, isEnrolled);
    if (type == "notInAB") return std::ranges::none_of(abNames, isEnrolled);
    // Reached by "never", by a missing type and by any type not listed above.
    return false;
}

}  // namespace zb
