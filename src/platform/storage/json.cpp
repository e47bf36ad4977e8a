#include "platform/storage/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/log.h"

namespace zb {
namespace {

[[noreturn]] void Reject(const Json& json, std::string_view expected) {
    throw std::invalid_argument(
        fmt::format("expected {}, got {}", expected, json.is_number() ? json.dump() : json.type_name()));
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (number == std::trunc(number) && number >= Lowest && number < -Lowest)
            return static_cast<Integer>(number);
    } else if (json.is_number_unsigned()
                   ? std::in_range<Integer>(json.get<std::uint64_t>())
                   : json.is_number() && std::in_range<Integer>(json.get<std::int64_t>())) {
        return json.get<Integer>();
    }
    Reject(json, fmt::format("a {}-bit integer", 8 * sizeof(Integer)));
}

/// Copying a value recurses, so a deep enough one would overflow the stack. The parser's callback could tell
/// the depth too, but it makes a long list of records take quadratic time.
void RefuseDeepNesting(std::string_view text) {
    constexpr int MaxDepth = 64;
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '\\') ++index;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        if (depth > MaxDepth) throw std::invalid_argument("the document is nested too deeply");
    }
}

}  // namespace

void ExpectJson(const Json& json, Json::value_t type) {
    if (json.type() != type) Reject(json, Json(type).type_name());
}

void ReadJson(const Json& json, bool& value) {
    ExpectJson(json, Json::value_t::boolean);
    value = json.get<bool>();
}

void ReadJson(const Json& json, int& value) { value = ReadInteger<int>(json); }

void ReadJson(const Json& json, std::int64_t& value) { value = ReadInteger<std::int64_t>(json); }

void ReadJson(const Json& json, float& value) {
    // By what it rounds to: the shortest form of the largest float lies just beyond it. Halfway to the
    // next power of two, a number rounds to infinity.
    constexpr double Halfway = 0x1.ffffffp127;
    if (!json.is_number() || !(std::abs(json.get<double>()) < Halfway)) Reject(json, "a 32-bit float");
    value = static_cast<float>(json.get<double>());
}

void ReadJson(const Json& json, std::string& value) {
    ExpectJson(json, Json::value_t::string);
    value = json.get<std::string>();
}

Json ParseJson(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // It quotes the token that it stopped in, which may be most of the text.
        throw std::invalid_argument(Log::Excerpt(error.what()));
    }
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json JsonOfFloat(float value) {
    const std::string shortest = fmt::format("{}", value);
    double number = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
    return number;
}

}  // namespace zb
