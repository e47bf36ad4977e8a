#pragma once

#include <optional>
#include <string_view>

namespace zb {

/// What kind of advertising campaign brought the player.
enum class UserSegment { Default, AdUser, BlendedUser, IAPUser };

/// The member's name, as it is saved, reported and written in the configuration.
std::string_view ToString(UserSegment segment);
/// A member's exact name, or its number.
std::optional<UserSegment> ParseUserSegment(std::string_view text);

}  // namespace zb
