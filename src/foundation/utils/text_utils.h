#pragma once

#include <optional>
#include <string>
#include <string_view>

// For texts that machines read: case and white space are those of ASCII, whatever the player's language.
namespace zb {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Each takes the whole text, apart from white space around it.
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
/// A finite number, with an optional sign, decimal point and exponent.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace zb
