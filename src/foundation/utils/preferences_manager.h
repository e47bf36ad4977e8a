/*
 * Forwards typed reads and writes to Preferences under the same key, with no state, cache or key
 * prefix of its own.
 */
#pragma once

#include "platform/storage/preferences.h"

namespace zb {

/// The game's view of the preference store.
struct PreferencesManager {
    // Nothing here notes the type that a key was written with, so the code that reads a key must
    // agree with the code that writes it.
    static int GetInt(const std::string& key, int fallback) { return Preferences::GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback) {
        return Preferences::GetFloat(key, fallback);
    }
    static std::string GetString(const std::string& key, const std::string& fallback) {
        return Preferences::GetString(key, fallback);
    }

    static void SetInt(const std::string& key, int value) { Preferences::SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Preferences::SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) {
        Preferences::SetString(key, value);
    }
};

}  // namespace zb
