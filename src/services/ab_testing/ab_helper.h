#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zb {

struct ABDefinition;

/// Enrols the player in experiments. One saved draw per experiment decides both whether the player takes
/// part and in which variant; a variant, once given, is never taken away. Main thread only.
class ABHelper {
public:
    /// Draws for the experiments that the player now qualifies for, and promotes holdouts.
    static void EvaluateEligibleABs();

    /// The value from the first of the player's variants that holds the key.
    static std::optional<std::string> GetAbValueForKey(std::string_view key);
    static bool IsUserInVariant(std::string_view name);
    static bool IsParticipant(const ABDefinition& ab, float draw);

    /// "name:variant,name:variant"
    static std::string GetABDataForAnalytics();
    /// Each experiment's name with the player's variant id.
    static std::vector<std::pair<std::string, std::string>> GetABValuesForAttribution();
};

}  // namespace zb
