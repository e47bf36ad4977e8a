/*
 * Converts segments to and from text through one table of names.
 */
#include "services/ab_testing/user_segment.h"

#include <array>
#include <string>

namespace zb {
namespace {

// Indexed by the enum's value, so the order must match UserSegment: "BlendedUser" and "2" both
// parse to the member at index 2.
constexpr std::array<std::string_view, 4> Names = {"Default", "AdUser", "BlendedUser", "IAPUser"};

}  // namespace

std::string_view ToString(UserSegment segment) { return Names.at(static_cast<std::size_t>(segment)); }

std::optional<UserSegment> ParseUserSegment(std::string_view text) {
    for (std::size_t number = 0; number < Names.size(); ++number)
        if (text == Names[number] || text == std::to_string(number)) return static_cast<UserSegment>(number);
    return std::nullopt;
}

}  // namespace zb
