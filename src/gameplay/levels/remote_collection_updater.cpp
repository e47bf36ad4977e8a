/*
 * Keeps the configured collection in step with the file store, as routines that wait across
 * frames. A run fetches the collection's info.json, compares the announced version with the local
 * one, and downloads and installs the zip if the local copy is older or absent. An archive that
 * was refused is noted in a small file, which later runs consult before they download. Only one
 * run is active at a time: a request that comes in meanwhile sets a flag, and the active run
 * starts another when it ends.
 */
#include "gameplay/levels/remote_collection_updater.h"

#include <memory>
#include <utility>

#include "foundation/downloads/zip_install_helper.h"
#include "foundation/routines/routine_runner.h"
#include "foundation/utils/version_helper.h"
#include "gameplay/levels/collection_folder.h"
#include "gameplay/levels/level_collection_helper.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/resources.h"
#include "services/net/file_store.h"
#include "services/net/service_address.h"
#include "services/net/time_budget.h"

namespace zb {
namespace {

// The content of info.json: the newest version and the name of the zip that holds it, in the same
// store folder.
struct RemoteCollectionInfo {
    int latestVersion = 0;
    std::string latestZipName;

    friend void ReadJson(const Json& json, RemoteCollectionInfo& info) {
        ReadField(json, "latestVersion", info.latestVersion);
        ReadField(json, "latestZipName", info.latestZipName);
    }
};

/// An archive that this version of the game refused. Fetching it again would only be refused again, until
/// the store announces another or the game is updated.
struct RefusedArchive {
    RemoteCollectionInfo info;
    std::string appVersion;

    static Path PathFor(const std::string& collection) {
        // Beside the extracted folder and not inside it, so the note is no part of the
        // collection's own files.
        return LevelCollectionHelper::GetExtractedCollectionPath(collection).parent_path() / "refused.json";
    }

    static RefusedArchive Now(const RemoteCollectionInfo& info) {
        return {info, VersionHelper::GetVersion()};
    }

    // All three must match. A zip refused by one version of the game is tried again by the next,
    // and so is a new zip name under the same version number.
    bool operator==(const RefusedArchive& other) const {
        return info.latestVersion == other.info.latestVersion &&
               info.latestZipName == other.info.latestZipName && appVersion == other.appVersion;
    }

    static std::optional<RefusedArchive> Find(const std::string& collection) {
        try {
            const auto text = Files::ReadText(PathFor(collection), MaxBytes);
            if (!text) return std::nullopt;
            const Json json = ParseJson(*text);
            RefusedArchive refused;
            ReadJson(json, refused.info);
            ReadField(json, "appVersion", refused.appVersion);
            return refused;
        } catch (const std::exception&) {
            return std::nullopt;  // Then the archive is only fetched once more.
        }
    }

    void Keep(const std::string& collection) const {
        const Json json = {{"latestVersion", info.latestVersion},
                           {"latestZipName", info.latestZipName},
                           {"appVersion", appVersion}};
        Files::Replace(PathFor(collection), WriteJson(json));
    }

    static void Forget(const std::string& collection) {
        // The overload with an error code doesn't throw when the removal fails, so a finished
        // install still gets logged as successful.
        std::error_code absent;
        std::filesystem::remove(PathFor(collection), absent);
    }

    static constexpr std::size_t MaxBytes = 4096;
};

std::optional<int> LocalVersion(const std::string& collection) {
    const auto metaData = LevelCollectionHelper::GetMetaDataForCollection(collection);
    return metaData ? std::optional(metaData->version) : std::nullopt;
}

std::string VersionText(std::optional<int> version, const char* fallback) {
    return version ? std::to_string(*version) : fallback;
}

std::optional<RemoteCollectionInfo> ParseInfo(const std::string& collection, const std::string& text) {
    try {
        auto info = ParseRecord<RemoteCollectionInfo>(text);
        // Without a zip name there is nothing to download, so such a record counts as invalid even
        // though it parsed.
        if (info && !info->latestZipName.empty()) return info;
        Log::Warning("[RemoteCollection] Invalid info.json for {}.", collection);
    } catch (const std::exception& error) {
        Log::Warning("[RemoteCollection] Failed to parse info.json for {}: {}", collection, error.what());
    }
    return std::nullopt;
}

// A local version 7 against a remote 5 counts as up to date: the store never brings about a
// downgrade.
bool IsUpToDate(const std::string& collection, int local, int latest) {
    if (local > latest)
        Log::Info("[RemoteCollection] {} local version newer than remote: {} > {}", collection, local,
                  latest);
    else if (local == latest)
        Log::Info("[RemoteCollection] {} already at remote version {}", collection, local);
    return local >= latest;
}

/// The unpacked archive must be the announced version of a collection that the game can play whole. The
/// check has a catalogue of its own, which outlives whatever the main thread does meanwhile.
ZipInstallHelper::ContentCheck CollectionCheck(int announced) {
    auto catalogue =
        std::make_shared<const ObjectData>(Resources::Load<ObjectData>(ObjectData::ResourceName));
    return [catalogue, announced](const Path& unpacked) {
        int version = 0;
        try {
            version = CollectionFolder::Check(unpacked, *catalogue).version;
        } catch (const std::invalid_argument& reason) {
            // Adds context to the reason for a refusal and keeps its type. Exceptions of other
            // types pass through unchanged.
            throw std::invalid_argument(
                fmt::format("The archive holds no collection to play: {}", reason.what()));
        }
        if (version != announced)
            throw std::invalid_argument(
                fmt::format("The archive holds version {}, not the announced {}.", version, announced));
    };
}

// The type of a stored exception can only be told by throwing it again. Anything but
// ArchiveRefused gives false.
bool IsRefused(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ArchiveRefused&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The parameters are taken by value because the routine is suspended between frames, when
// references to the caller's objects could already dangle.
Routine Install(std::string collection, RemoteCollectionInfo info, float timeoutSeconds) {
    const auto install = ZipInstallHelper::DownloadAndInstallZipAsync(
        RemoteCollectionUpdater::BuildCollectionZipUrl(collection, info.latestZipName),
        LevelCollectionHelper::GetExtractedCollectionPath(collection), timeoutSeconds, {},
        CollectionCheck(info.latestVersion));
    while (!install.IsCompleted()) co_await NextFrame();
    if (install.Succeeded()) {
        RefusedArchive::Forget(collection);
        // The version is read back from the installed files, so the log shows what is really there
        // and not what was announced.
        Log::Info("[RemoteCollection] Update successful for {}, version={}", collection,
                  VersionText(LocalVersion(collection), ""));
        co_return;
    }
    Log::Warning("[RemoteCollection] Zip download & install failed for {}: {}", collection,
                 MessageOf(install.Error()));
    // Only a refused archive is remembered. After any other failure, the next run may download the
    // same zip again.
    if (IsRefused(install.Error())) RefusedArchive::Now(info).Keep(collection);
}

bool WasRefused(const std::string& collection, const RemoteCollectionInfo& info) {
    // An empty optional is unequal to any value, so having no note means that nothing was refused.
    if (RefusedArchive::Find(collection) != RefusedArchive::Now(info)) return false;
    Log::Info("[RemoteCollection] {} v{} was refused before: {} is not fetched again.", collection,
              info.latestVersion, Log::Excerpt(info.latestZipName));
    return true;
}

}  // namespace

Routine RemoteCollectionUpdater::EnsureCollectionReadyRoutine(float timeoutSeconds) {
    // Sets the flag and tests its old value in one step. Three requests during a run lead to one
    // rerun, not three.
    if (std::exchange(_isRunning, true)) {
        _rerunRequested = true;
        co_return;
    }
    try {
        co_await RunDownloadRoutine(timeoutSeconds);
    } catch (const std::exception& error) {
        Log::Warning("[RemoteCollection] {}", error.what());
    }
    // Set after a failure too: it tells that an attempt has ended, not that a collection is there.
    _isFetchComplete = true;
    // Must be cleared before the rerun starts, or the rerun would take itself for a second request
    // and return at once.
    _isRunning = false;
    if (std::exchange(_rerunRequested, false))
        RoutineRunner::Instance().StartRoutine(EnsureCollectionReadyRoutine(timeoutSeconds));
}

void RemoteCollectionUpdater::RequestCollectionUpdateIfNeeded() {
    RoutineRunner::Instance().StartRoutine(EnsureCollectionReadyRoutine());
}

Routine RemoteCollectionUpdater::RunDownloadRoutine(float timeoutSeconds) {
    // Read once, so that the whole run sticks to one collection even if the configuration changes.
    // A rerun reads it anew.
    const std::string collection = LevelCollectionHelper::GetConfiguredCollection();
    // Started before the first request, because both downloads share the time: if info.json takes
    // 3 of 10 seconds, the zip gets 7.
    const TimeBudget budget(timeoutSeconds);

    std::string infoText;
    // Both callbacks refer to locals of this routine, so the fetch has to be awaited here, while
    // they still exist.
    const auto keepText = [&](const std::string& text) { infoText = text; };
    const auto warn = [&](const std::exception_ptr& error) {
        Log::Write(
            FailureLevel(FileStore::Host()),
            fmt::format("[RemoteCollection] Couldn't fetch {}/info.json: {}", collection, MessageOf(error)));
    };
    Routine fetchInfo = GetCollectionInfoRoutine(collection, keepText, warn, timeoutSeconds);
    co_await fetchInfo;

    const std::optional<int> local = LocalVersion(collection);
    // Empty after a failed fetch, which has been logged by then, or after an empty reply. A local
    // copy stays in use, so only its absence is worth another warning.
    if (infoText.empty()) {
        if (!local)
            Log::Warning("[RemoteCollection] No local collection and remote info unavailable for {}.",
                         collection);
        co_return;
    }
    const auto info = ParseInfo(collection, infoText);
    // With no local copy there is nothing to compare, and any announced version is wanted.
    if (!info || (local && IsUpToDate(collection, *local, info->latestVersion))) co_return;
    if (WasRefused(collection, *info)) co_return;

    const float remaining = budget.Remaining();
    // Nothing is left for the zip, so the run ends here and a later one has to start over.
    if (remaining <= 0) {
        Log::Warning("[RemoteCollection] Timed out before downloading {}.", collection);
        co_return;
    }
    Log::Info("[RemoteCollection] Downloading {} v{}, local={}", collection, info->latestVersion,
              VersionText(local, "none"));
    co_await Install(collection, *info, remaining);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine outlives its caller's arguments.
Routine RemoteCollectionUpdater::GetCollectionInfoRoutine(std::string collection,
                                                          std::function<void(const std::string&)> onSuccess,
                                                          std::function<void(std::exception_ptr)> onError,
                                                          float timeoutSeconds) {
    return FileStore::FetchText(BuildCollectionInfoUrl(collection), timeoutSeconds, std::move(onSuccess),
                                std::move(onError));
}

std::string RemoteCollectionUpdater::BuildCollectionInfoUrl(std::string_view collection) {
    // The info file lies in the same folder as the zips, so the same path rule serves for both.
    return BuildCollectionZipUrl(collection, "info.json");
}

std::string RemoteCollectionUpdater::BuildCollectionZipUrl(std::string_view collection,
                                                           std::string_view zipName) {
    return FileStore::ObjectUrl(FileStore::Bucket(),
                                fmt::format("{}/{}/{}", RootFolderName, collection, zipName));
}

}  // namespace zb
