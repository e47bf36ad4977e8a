/*
 * Answers whether the current player meets the conditions of an experiment, from saved data, the
 * player's segment and the variants already given. Nothing is cached here, so an answer can change
 * when that data does.
 */
#include "services/ab_testing/ab_conditions.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/remote_config/override_rule_resolver.h"

namespace zb {

bool NewUserCondition::IsSatisfied() const { return SaveData::SessionId() == 1; }

// A session id of 0 satisfies neither this nor NewUserCondition.
bool ExistingUserCondition::IsSatisfied() const { return SaveData::SessionId() > 1; }

bool CampaignCondition::Matches(const TextList& prefixes, std::string_view campaign) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) {
        // An empty prefix would match any campaign, so it is skipped. A campaign shorter than the
        // prefix yields a shorter piece and doesn't match.
        return !prefix.empty() && EqualsIgnoreCase(campaign.substr(0, prefix.size()), prefix);
    });
}

bool CampaignCondition::IsSatisfied() const { return Matches(_entries, SaveData::Campaign()); }

bool SegmentCondition::IsSatisfied() const {
    return std::ranges::count(_entries, SegmentationHelper::GetSegment()) > 0;
}

bool CountryCondition::IsSatisfied() const {
    return OverrideRuleResolver::Names(_entries, SaveData::Country());
}

bool InABCondition::IsSatisfied() const {
    // all_of is true for an empty list, hence the extra check.
    return !_entries.empty() && std::ranges::all_of(_entries, ABHelper::IsUserInVariant);
}

bool NotInABCondition::IsSatisfied() const {
    // An empty list does satisfy this one.
    return std::ranges::none_of(_entries, ABHelper::IsUserInVariant);
}

}  // namespace zb
