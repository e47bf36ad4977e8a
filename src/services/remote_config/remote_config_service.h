#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"
#include "services/ab_testing/user_segment.h"
#include "services/remote_config/remote_config_data.h"

namespace zb {

struct ABDefinition;

enum class ConfigSource { Bundled, Cached, Remote };

std::string_view ToString(ConfigSource source);

/// Holds the one active configuration document. Main thread only.
class RemoteConfigService {
public:
    static constexpr std::string_view BundledResourcePath = "RemoteConfig/config";
    static constexpr std::string_view CacheFileName = "config.json";

    /// Activates the cached document, unless the shipped one is newer.
    static void InitializeLocal();
    static bool IsInitialized() { return _isInitialized; }

    // A document that can't be read is logged and counts as absent.
    static std::optional<RemoteConfigData> LoadBundled();
    static std::optional<RemoteConfigData> LoadCached();
    static std::optional<RemoteConfigData> Deserialize(std::string_view text);

    /// Enrols nobody: that is ABHelper's to do.
    static void Activate(std::optional<RemoteConfigData> config, ConfigSource source);
    /// Throws if the file can't be written; the old one is still there then.
    static void SaveToCache(const std::optional<RemoteConfigData>& config);
    static Path GetCachePath();

    static std::optional<std::string> GetDefaultValue(std::string_view key);
    static std::optional<std::string> GetOverrideValue(std::string_view country, UserSegment segment,
                                                       std::string_view key);
    /// Valid until the next activation.
    static const std::vector<ABDefinition>& GetExperiments() { return _experiments; }

    static int ActiveVersion() { return _activeConfig ? _activeConfig->Version : 0; }
    static ConfigSource ActiveSource() { return _activeSource; }

private:
    static std::optional<RemoteConfigData> _activeConfig;
    static std::vector<ABDefinition> _experiments;
    static inline ConfigSource _activeSource = ConfigSource::Bundled;
    static inline bool _isInitialized = false;
};

}  // namespace zb
