/*
 * Converts the experiment records of a configuration into the definitions that enrolment works
 * with. Names, keys, ratios and participation are copied unchanged, and the conditions are built
 * by ConditionFactory.
 */
#include "services/ab_testing/experiment_mapper.h"

#include "services/ab_testing/condition_factory.h"

namespace zb {
namespace {

std::vector<ABVariantDefinition> ToVariants(const RecordList<VariantDto>& records) {
    std::vector<ABVariantDefinition> variants;
    // Ratios need not add up to 1, because the variant choice divides by their sum.
    for (const auto& record : records)
        if (record) variants.push_back({record->VariantId, record->Ratio, record->Values});
    return variants;
}

}  // namespace

std::vector<ABDefinition> ExperimentMapper::ToDefinitions(const RecordList<ExperimentDto>& experiments) {
    std::vector<ABDefinition> definitions;
    for (const auto& experiment : experiments) {
        // A missing name and an empty one are treated alike. The name is what the player's saved
        // entry is found by.
        if (!experiment || experiment->Name.value_or("").empty()) continue;
        definitions.push_back({.Name = *experiment->Name,
                               .ControlledKeyNames = experiment->ControlledKeys,
                               .Variants = ToVariants(experiment->Variants),
                               .Conditions = ConditionFactory::CreateConditions(experiment->Conditions),
                               .ParticipationPercentage = experiment->ParticipationPercentage});
    }
    return definitions;
}

}  // namespace zb
