/*
 * Finds the value of a controlled key and converts it to the key's type. The raw text comes from
 * the first source that has one: the player's variant, the override rules for country and segment,
 * then the configuration's default. The typed getters pass that text through one parser wrapper,
 * which falls back to the default built into the key.
 */
#include "services/ab_testing/controlled_key_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/segmentation_helper.h"
#include "services/remote_config/remote_config_service.h"

namespace zb {
namespace {

using Raw = std::optional<std::string>;

// Chosen over the template below for a bool, which would otherwise be logged in lower case.
std::string Shown(bool value) { return value ? "True" : "False"; }
std::string Shown(auto number) { return fmt::format("{}", number); }

template <class T>
T ParseOr(std::optional<T> (*parse)(std::string_view), std::string_view typeName, const Raw& raw, T fallback,
          std::string_view key) {
    // An absent or blank text counts as not configured and gives the fallback silently, while a
    // malformed one is also logged. For inter_frequency, "abc" gives 120 and a warning.
    if (!raw || IsBlank(*raw)) return fallback;
    if (const auto value = parse(*raw)) return *value;
    Log::Warning("[ControlledKeys] Failed to parse {} for '{}': '{}'. Using default {}.", typeName, key,
                 Log::Excerpt(*raw), Shown(fallback));
    return fallback;
}

}  // namespace

Raw ControlledKeyHelper::GetValue(std::string_view key) {
    // A blank text from a variant still counts as an answer, so the rules are not asked and the
    // typed getters use the built-in default.
    if (Raw value = ABHelper::GetAbValueForKey(key)) return value;
    // Asking for the segment may decide and save it, so a read can change the save.
    if (Raw value =
            RemoteConfigService::GetOverrideValue(SaveData::Country(), SegmentationHelper::GetSegment(), key))
        return value;
    return ControlledKeys::GetDefaultValue(key);
}

bool ControlledKeyHelper::GetBool(const ControlledKey<bool>& key) {
    return TryParseBool(GetValue(key.Name), key.DefaultValue, key.Name);
}

float ControlledKeyHelper::GetFloat(const ControlledKey<float>& key) {
    return TryParseFloat(GetValue(key.Name), key.DefaultValue, key.Name);
}

int ControlledKeyHelper::GetInt(const ControlledKey<int>& key) {
    return TryParseInt(GetValue(key.Name), key.DefaultValue, key.Name);
}

std::string ControlledKeyHelper::GetString(const ControlledKey<std::string_view>& key) {
    const Raw value = GetValue(key.Name);
    return value && !IsBlank(*value) ? *value : std::string(key.DefaultValue);
}

bool ControlledKeyHelper::TryParseBool(const Raw& raw, bool fallback, std::string_view key) {
    return ParseOr(ParseBool, "bool", raw, fallback, key);
}

float ControlledKeyHelper::TryParseFloat(const Raw& raw, float fallback, std::string_view key) {
    return ParseOr(ParseFloat, "float", raw, fallback, key);
}

int ControlledKeyHelper::TryParseInt(const Raw& raw, int fallback, std::string_view key) {
    return ParseOr(ParseInt, "int", raw, fallback, key);
}

}  // namespace zb
