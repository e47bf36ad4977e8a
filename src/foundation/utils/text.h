#pragma once

#include <string>
#include <string_view>

namespace zb {

/// Without the white space at either end.
constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

/// Changes A to Z only, whatever the locale.
inline std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

}  // namespace zb
