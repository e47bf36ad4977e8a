#pragma once

#include "services/ab_testing/ab_definition.h"

namespace zb {

/// A condition that is unknown or incomplete is dropped with a warning, and then restricts nothing.
class ConditionFactory {
public:
    static std::vector<ABCondition> CreateConditions(const RecordList<ConditionDto>& records);
    /// Null if it is dropped.
    static ABCondition CreateCondition(const ConditionDto& record);

private:
    static ABCondition CreateCampaignCondition(const ConditionDto& record);
    static ABCondition CreateSegmentCondition(const ConditionDto& record);
    static ABCondition CreateCountryCondition(const ConditionDto& record);
    static ABCondition CreateInAbCondition(const ConditionDto& record);
    static ABCondition CreateNotInAbCondition(const ConditionDto& record);
};

}  // namespace zb
