/*
 * Trims, compares and parses text by fixed ASCII rules, without asking the locale. The parsers
 * trim first and then need the whole remainder to match; they answer with an empty optional
 * instead of throwing.
 */
#include "foundation/utils/text_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zb {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Shared by ParseInt and ParseFloat; the type decides which from_chars overload runs.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped. In "+-5" it stays, so that the text is
    // refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [parsedTo, error] = std::from_chars(text.data(), end, number);
    // The end check refuses "12px", an overflow sets the error, and isfinite stops the "inf" and
    // "nan" that from_chars accepts for a float.
    if (error != std::errc() || parsedTo != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Upper, Upper);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace zb
