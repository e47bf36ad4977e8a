/*
 * Turns the ad enums into text by using a member's value as an index into a list of names.
 */
#include "services/ads/ad_types.h"

#include <array>

namespace zb {
namespace {

// Names must stand in the order of the enum: LevelLose is 2 and picks the third. A value past the
// end gives an empty text.
std::string_view NameOf(auto member, const auto& names) {
    const auto index = static_cast<std::size_t>(member);
    return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view ToString(AdShowResult result) {
    return NameOf(result, std::array{"Success", "Failed", "Skipped"});
}

std::string_view ToString(InterShowSource source) {
    return NameOf(source, std::array{"None", "LevelWin", "LevelLose", "LevelQuit"});
}

std::string_view ToString(RewardedShowSource source) {
    return NameOf(source, std::array{"MoreLives", "RewardedEgo"});
}

std::string_view ToString(RewardedRewardType type) {
    return NameOf(type, std::array{"MoreLives", "InLevelMoves"});
}

}  // namespace zb
