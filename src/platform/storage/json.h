#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checked reading of JSON that comes from outside. A value of the wrong type or out of range throws; a null,
// or a missing key, leaves its field as it was. To make a record readable, give it a ReadJson of its own.
namespace zb {

using Json = nlohmann::ordered_json;

/// Throws unless `json` is of that type.
void ExpectJson(const Json& json, Json::value_t type);

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, std::string& value);
template <class T>
void ReadJson(const Json& json, std::vector<T>& values);

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    if (json.is_null()) return;
    T read{};
    ReadJson(json, read);
    value = std::move(read);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& values) {
    ExpectJson(json, Json::value_t::array);
    values.clear();
    for (const Json& element : json) {
        T& value = values.emplace_back();
        if (!element.is_null()) ReadJson(element, value);
    }
}

template <class T>
void ReadField(const Json& object, const std::string& key, T& field) {
    ExpectJson(object, Json::value_t::object);
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    try {
        ReadJson(*found, field);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(key + ": " + error.what());
    }
}

/// Throws if the text is malformed.
Json ParseJson(std::string_view text);

/// Nothing for the text "null".
template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    std::optional<Record> record;
    ReadJson(ParseJson(text), record);
    return record;
}

/// Compact unless an indent is given. Bytes that aren't UTF-8 are replaced, so this can't fail.
std::string WriteJson(const Json& json, int indent = -1);

/// Written as 0.3, where the plain conversion would give 0.30000001192092896.
Json JsonOfFloat(float value);

}  // namespace zb
