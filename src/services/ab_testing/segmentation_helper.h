#pragma once

#include <string_view>

#include "services/ab_testing/user_segment.h"

namespace zb {

/// Derives the player's segment from the install's campaign, once, and keeps it. Main thread only.
class SegmentationHelper {
public:
    static constexpr std::string_view BlendedToken = "BLDROAS";
    static constexpr std::string_view AdToken = "ADROAS";
    static constexpr std::string_view IapToken = "IAPROAS";

    /// Decides the segment first if that is still open.
    static UserSegment GetSegment() { return Decide(); }
    static void EvaluateSegment() { Decide(); }
    /// `Default` leaves the question open for the next call.
    static UserSegment Decide();

    static UserSegment GetPersistedSegment();
    static UserSegment ResolveFromCampaign(std::string_view campaign);
    /// Ignores case.
    static bool Contains(std::string_view campaign, std::string_view token);
};

}  // namespace zb
