/*
 * Downloads a newer configuration in two steps: a small info record that announces a version and a
 * file name, then the document itself. FetchRoutine wraps Update, so that an exception from it
 * ends as a log line and the completion flag is still set. Update goes on past the info record
 * only if FindNewerDocument accepts it, and hands the downloaded text to Adopt, which caches,
 * activates and reports it. One TimeBudget covers both steps.
 */
#include "services/remote_config/remote_config_updater.h"

#include "foundation/downloads/download_helper.h"
#include "foundation/utils/version_helper.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "services/analytics/analytics_manager.h"
#include "services/net/file_store.h"
#include "services/net/service_address.h"
#include "services/net/time_budget.h"
#include "services/remote_config/remote_config_service.h"

namespace zb {
namespace {

struct RemoteConfigInfo {
    int LatestVersion = 0;
    std::string LatestConfigFile;

    friend void ReadJson(const Json& json, RemoteConfigInfo& info) {
        ReadField(json, "latestVersion", info.LatestVersion);
        ReadField(json, "latestConfigFile", info.LatestConfigFile);
    }
};

/// The info record, if it names a document that is worth downloading.
std::optional<RemoteConfigInfo> FindNewerDocument(const std::string& infoText) {
    std::optional<RemoteConfigInfo> info;
    try {
        info = ParseRecord<RemoteConfigInfo>(infoText);
    } catch (const std::exception& error) {
        Log::Warning("[RemoteConfig] Failed to parse info.json: {}", error.what());
        return std::nullopt;
    }
    const int active = RemoteConfigService::ActiveVersion();
    // With version 12 active, an announced 12 or 11 stops here and 13 goes on to the file name
    // check. A null record is logged with a blank version.
    if (!info || info->LatestVersion <= active)
        Log::Info("[RemoteConfig] Remote version not newer: remote={}, active={}",
                  info ? std::to_string(info->LatestVersion) : "", active);
    else if (info->LatestConfigFile.empty())
        Log::Warning("[RemoteConfig] info.json missing latestConfigFile.");
    else
        return info;
    return std::nullopt;
}

void Adopt(const std::string& text, int announcedVersion, const TimeBudget& budget) {
    auto config = RemoteConfigService::Deserialize(text);
    if (!config) return;
    // Both numbers are read before Activate, which takes the config away and changes what
    // ActiveVersion returns. The event below needs the old version as well as the new one.
    const int version = config->Version, previousVersion = RemoteConfigService::ActiveVersion();
    // A mismatch doesn't stop the update. If the record announced 14 and the document says 13,
    // then 13 is what gets activated and reported.
    if (version != announcedVersion)
        Log::Warning("[RemoteConfig] Config version mismatch: file={}, info={}", version, announcedVersion);

    try {
        // Saving comes first because Activate below takes the config by move.
        RemoteConfigService::SaveToCache(config);
    } catch (const std::system_error& error) {
        // It still serves this launch, and the next one downloads it again.
        Log::Warning("[RemoteConfig] Failed to cache config: {}", error.what());
    }
    RemoteConfigService::Activate(std::move(config), ConfigSource::Remote);
    // The duration is in whole milliseconds and includes the info request, since the budget was
    // made at the start of Update: 1.25 seconds is sent as 1250.
    AnalyticsManager::LogEvent(AnalyticsEvents::RemoteConfigUpdated,
                               {{"config_version", version},
                                {"previous_version", previousVersion},
                                {"source", ToString(ConfigSource::Remote)},
                                {"duration_ms", static_cast<int>(budget.Spent() * 1000)}});
    Log::Info("[RemoteConfig] Updated to version {} from remote.", version);
}

}  // namespace

Routine RemoteConfigUpdater::FetchRoutine(float timeoutSeconds) {
    // Cleared first, so that a repeated fetch doesn't look finished while it is still running.
    _isFetchComplete = false;
    try {
        co_await Update(timeoutSeconds);
    } catch (const std::exception& error) {
        Log::Warning("[RemoteConfig] Update failed: {}", error.what());
    }
    _isFetchComplete = true;
}

Routine RemoteConfigUpdater::Update(float timeoutSeconds) {
    const TimeBudget budget(timeoutSeconds);

    std::string infoText;
    // Writes into a local of this coroutine, which stays alive while fetchInfo is awaited below.
    const auto keepText = [&](const std::string& text) { infoText = text; };
    const auto warn = [](const std::exception_ptr& error) {
        Log::Write(FailureLevel(FileStore::Host()),
                   "[RemoteConfig] Failed to fetch info.json: " + MessageOf(error));
    };
    Routine fetchInfo = GetInfoRoutine(warn, keepText, timeoutSeconds);
    co_await fetchInfo;
    // Still empty if the fetch failed, which `warn` has logged by then.
    if (infoText.empty()) co_return;

    const auto info = FindNewerDocument(infoText);
    if (!info) co_return;
    // The document gets only what the info request left over: of 5 seconds, a request that took
    // 3.5 leaves 1.5.
    const float remaining = budget.Remaining();
    if (remaining <= 0) {
        Log::Warning("[RemoteConfig] Timed out before config download.");
        co_return;
    }

    // The download is polled once a frame, so the game keeps running while it waits. Its result or
    // error is read only after it has completed.
    const auto download =
        DownloadHelper::DownloadTextAsync(BuildConfigUrl(info->LatestConfigFile), remaining);
    while (!download.IsCompleted()) co_await NextFrame();
    if (download.Succeeded())
        Adopt(download.Result(), info->LatestVersion, budget);
    else
        Log::Warning("[RemoteConfig] Config download failed: {}", MessageOf(download.Error()));
}

Routine RemoteConfigUpdater::GetInfoRoutine(std::function<void(std::exception_ptr)> onError,
                                            std::function<void(const std::string&)> onSuccess,
                                            float timeoutSeconds) {
    // FetchText takes the success callback before the error callback, the reverse of this method's
    // own order.
    return FileStore::FetchText(BuildInfoUrl(), timeoutSeconds, std::move(onSuccess), std::move(onError));
}

std::string RemoteConfigUpdater::BuildInfoUrl() { return BuildConfigUrl("info.json"); }

// The path is the root folder, the game's version and the file name, so a build looks only in the
// folder of its own version. The info record lies beside the documents it names.
std::string RemoteConfigUpdater::BuildConfigUrl(std::string_view fileName) {
    return FileStore::ObjectUrl(
        FileStore::Bucket(), fmt::format("{}/{}/{}", RootFolderName, VersionHelper::GetVersion(), fileName));
}

// The type inside an exception_ptr can be examined only by rethrowing it. A null pointer counts as
// no timeout.
bool RemoteConfigUpdater::IsTimeout(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return dynamic_cast<const TimeoutError*>(&error) != nullptr;
    }
    return false;
}

}  // namespace zb
