#pragma once

#include "services/ab_testing/controlled_keys.h"

namespace zb {

/// Reads the controlled keys. Nothing is cached, so read them at decisions and not every frame. A value
/// that is missing, blank or malformed gives the key's built-in default. Main thread only.
class ControlledKeyHelper {
public:
    /// From the player's variant, else an override rule, else the configuration's default.
    static std::optional<std::string> GetValue(std::string_view key);

    static bool GetBool(const ControlledKey<bool>& key);
    static float GetFloat(const ControlledKey<float>& key);
    static int GetInt(const ControlledKey<int>& key);
    static std::string GetString(const ControlledKey<std::string_view>& key);

    static bool TryParseBool(const std::optional<std::string>& raw, bool fallback, std::string_view key);
    static float TryParseFloat(const std::optional<std::string>& raw, float fallback, std::string_view key);
    static int TryParseInt(const std::optional<std::string>& raw, int fallback, std::string_view key);
};

}  // namespace zb
