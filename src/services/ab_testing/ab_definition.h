#pragma once

#include <algorithm>
#include <memory>

#include "services/remote_config/remote_config_data.h"

namespace zb {

class IABCondition {
public:
    virtual ~IABCondition() = default;
    /// Of the saved player, at this moment.
    virtual bool IsSatisfied() const = 0;
};

using ABCondition = std::shared_ptr<const IABCondition>;

struct ABVariantDefinition {
    std::optional<std::string> GetValue(std::string_view key) const { return Values.Get(key); }

    int VariantID = 0;
    float Ratio = 0;
    ValueTable Values;
};

/// One experiment of the active configuration.
struct ABDefinition {
    bool Controls(std::string_view key) const { return std::ranges::count(ControlledKeyNames, key) > 0; }
    bool AreConditionsMet() const { return std::ranges::all_of(Conditions, &IABCondition::IsSatisfied); }

    std::string Name;
    TextList ControlledKeyNames;
    std::vector<ABVariantDefinition> Variants;
    std::vector<ABCondition> Conditions;
    /// A fraction, as the document has it: clamp it before use.
    float ParticipationPercentage = 1;
};

}  // namespace zb
