/*
 * Works out the player's segment from the campaign text and saves the first real answer. Later
 * calls return the saved segment without looking at the campaign again, so a campaign that changes
 * afterwards has no effect.
 */
#include "services/ab_testing/segmentation_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "services/analytics/analytics_manager.h"

namespace zb {

UserSegment SegmentationHelper::Decide() {
    if (const UserSegment saved = GetPersistedSegment(); saved != UserSegment::Default) return saved;
    const UserSegment segment = ResolveFromCampaign(SaveData::Campaign());
    if (segment == UserSegment::Default) return segment;

    // Saved before it is reported, because reporting an event asks for the segment again.
    const std::string name(ToString(segment));
    SaveData::SetSegment(name);
    AnalyticsManager::SetSegmentUserProperty(name);
    AnalyticsManager::LogEvent(AnalyticsEvents::SegmentDecided,
                               {{"segment", name}, {"campaign", SaveData::Campaign()}});
    return segment;
}

UserSegment SegmentationHelper::GetPersistedSegment() {
    // Saved text that cannot be parsed counts as undecided, just like an empty choice.
    return ParseUserSegment(SaveData::Segment()).value_or(UserSegment::Default);
}

UserSegment SegmentationHelper::ResolveFromCampaign(std::string_view campaign) {
    // The order decides when a campaign holds several tokens: "iaproas_adroas" gives IAPUser,
    // because that token is tested before the ad one.
    if (Contains(campaign, BlendedToken)) return UserSegment::BlendedUser;
    if (Contains(campaign, IapToken)) return UserSegment::IAPUser;
    if (Contains(campaign, AdToken)) return UserSegment::AdUser;
    return UserSegment::Default;
}

bool SegmentationHelper::Contains(std::string_view campaign, std::string_view token) {
    return ToUpper(campaign).find(ToUpper(token)) != std::string::npos;
}

}  // namespace zb
