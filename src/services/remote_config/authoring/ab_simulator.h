#pragma once

#include <set>

#include "services/ab_testing/user_segment.h"
#include "services/remote_config/remote_config_data.h"

namespace zb {

/// Previews what a document would do to a described player, without enrolling anybody. Where the game drops
/// an unknown or incomplete condition, this counts it as not met: validate the document first.
class AbSimulator {
public:
    struct Context {
        std::string Country;
        UserSegment Segment = UserSegment::Default;
        std::string Campaign;
        bool IsNewUser = false;
        /// The experiments in which the player has a variant.
        std::set<std::string> EnrolledAbNames;
    };

    struct ValueChance {
        std::string Value;
        float Probability = 0;
    };

    static TextList GetEligibleExperimentNames(const RemoteConfigData& config, const Context& context);
    /// The value without any experiment.
    static std::optional<std::string> GetBaseValue(const RemoteConfigData& config, std::string_view key,
                                                   const Context& context);
    /// The likeliest first. "(unset)" stands for no value at all.
    static std::vector<ValueChance> GetValueDistribution(const RemoteConfigData& config, std::string_view key,
                                                         const Context& context);

    static bool IsEligible(const ExperimentDto& experiment, const Context& context);
    static bool IsConditionSatisfied(const ConditionDto& condition, const Context& context);
};

}  // namespace zb
