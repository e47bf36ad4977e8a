#pragma once

#include <string>
#include <string_view>

#include "platform/storage/files.h"

namespace zb {

/// The build settings. The shipped settings.json defines every key, with its type and its default.
/// A nested key is written with dots: "standIns.adFill". Once the overrides are in, any thread may read.
class Settings {
public:
    /// Takes the keys that the file names. Throws FatalError (exit code 2) if it or the shipped file is
    /// missing or malformed, or if it has an unknown key, a value of the wrong type, or a service address
    /// that is neither empty nor http or https.
    static void OverrideFromFile(const Path& file);
    /// The same for a JSON text; `source` names it in messages.
    static void Override(std::string_view json, std::string_view source = "settings");
    /// Reads the shipped file now, so that a broken one stops the start.
    static void EnsureLoaded();

    static std::string Text(std::string_view key);
    static bool Flag(std::string_view key);
};

}  // namespace zb
