/*
 * Keeps one parsed configuration document in static state and answers value lookups from it. Text
 * from the bundled resource, the cache file or a download goes through Deserialize, which turns
 * blank or malformed text into nullopt, and then through Activate, which replaces the document,
 * its source and the experiment list together. InitializeLocal makes the first choice between
 * bundled and cached. RemoteConfigUpdater later hands in a downloaded document through SaveToCache
 * and Activate, and the next launch finds it as the cached one. Until something is activated,
 * lookups return nullopt and the active version reads as 0.
 */
#include "services/remote_config/remote_config_service.h"

#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "services/ab_testing/experiment_mapper.h"
#include "services/remote_config/override_rule_resolver.h"
#include "services/remote_config/remote_config_updater.h"

namespace zb {

std::optional<RemoteConfigData> RemoteConfigService::_activeConfig;
std::vector<ABDefinition> RemoteConfigService::_experiments;

std::string_view ToString(ConfigSource source) {
    constexpr std::string_view Names[] = {"Bundled", "Cached", "Remote"};
    return Names[static_cast<int>(source)];
}

void RemoteConfigService::InitializeLocal() {
    auto bundled = LoadBundled();
    auto cached = LoadCached();
    // On equal versions the cached copy wins: bundled 7 with cached 7 activates the cached one,
    // while bundled 8 beats cached 7. A cached document alone is enough.
    if (cached && (!bundled || cached->Version >= bundled->Version)) {
        Activate(std::move(cached), ConfigSource::Cached);
    } else {
        if (!bundled) Log::Error("[RemoteConfig] No bundled or cached config found.");
        // With neither document a default-constructed one is activated, so _activeConfig is set
        // after this call in every case.
        Activate(std::move(bundled).value_or(RemoteConfigData()), ConfigSource::Bundled);
    }
    _isInitialized = true;
    Log::Info("[RemoteConfig] Local init complete. version={}, source={}", ActiveVersion(),
              ToString(_activeSource));
}

std::optional<RemoteConfigData> RemoteConfigService::LoadBundled() {
    if (const auto text = Resources::LoadText(BundledResourcePath)) return Deserialize(*text);
    Log::Error("[RemoteConfig] Bundled config not found at Resources/{}", BundledResourcePath);
    return std::nullopt;
}

std::optional<RemoteConfigData> RemoteConfigService::LoadCached() {
    try {
        return Deserialize(Files::ReadText(GetCachePath(), RemoteConfigData::MaxDocumentBytes).value_or(""));
    } catch (const std::system_error& error) {
        Log::Warning("[RemoteConfig] Failed to read the cached config: {}", error.what());
        return std::nullopt;
    }
}

std::optional<RemoteConfigData> RemoteConfigService::Deserialize(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    try {
        return RemoteConfigData::Parse(text);
    } catch (const std::exception& error) {
        Log::Error("[RemoteConfig] Failed to deserialize config: {}", error.what());
        return std::nullopt;
    }
}

void RemoteConfigService::Activate(std::optional<RemoteConfigData> config, ConfigSource source) {
    if (!config) return Log::Error("[RemoteConfig] Cannot activate null config.");
    _activeConfig = std::move(config);
    _activeSource = source;
    // Built from the stored document, because `config` has been moved from by now.
    _experiments = ExperimentMapper::ToDefinitions(_activeConfig->Experiments);
}

void RemoteConfigService::SaveToCache(const std::optional<RemoteConfigData>& config) {
    if (config) Files::Replace(GetCachePath(), config->ToJson());
}

Path RemoteConfigService::GetCachePath() {
    return Folders::PersistentData() / RemoteConfigUpdater::RootFolderName / CacheFileName;
}

std::optional<std::string> RemoteConfigService::GetDefaultValue(std::string_view key) {
    return _activeConfig ? _activeConfig->Defaults.Get(key) : std::nullopt;
}

std::optional<std::string> RemoteConfigService::GetOverrideValue(std::string_view country,
                                                                 UserSegment segment, std::string_view key) {
    if (!_activeConfig) return std::nullopt;
    return OverrideRuleResolver::Resolve(_activeConfig->Overrides, country, segment, key).Value;
}

}  // namespace zb
