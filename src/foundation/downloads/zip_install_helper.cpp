#include "foundation/downloads/zip_install_helper.h"

#include <vector>

#include "foundation/utils/scope_exit.h"
#include "foundation/utils/text_utils.h"
#include "platform/archive/zip_archive.h"
#include "platform/core/uuid.h"
#include "platform/storage/folder_swap.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

/// Whether `name` is the target's name, a dot, an install's identifier and one of its endings.
bool IsTemporaryOf(std::string_view name, const Path& target) {
    constexpr std::size_t IdLength = 32;
    const std::string prefix = target.filename().string() + ".";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    if (name.find_first_not_of("0123456789abcdef") != IdLength) return false;
    name.remove_prefix(IdLength);
    return name == ".zip" || name == ".zip.tmp" || name == ".tmp";
}

/// Removes the temporaries of every install of `target`, those of dead processes too. What can't be removed
/// now is left to the next sweep.
void SweepTemporaries(const Path& target) {
    std::error_code error;
    std::vector<Path> found;
    for (fs::directory_iterator entry(target.parent_path(), error), end; entry != end; entry.increment(error))
        if (IsTemporaryOf(entry->path().filename().native(), target)) found.push_back(entry->path());
    for (const Path& path : found) fs::remove_all(path, error);
}

}  // namespace

struct ZipInstallHelper::Request {
    std::string zipUrl;
    Path extractedDir;
    float timeout;
    std::stop_token ct;
    ContentCheck check;
};

Task<> ZipInstallHelper::DownloadAndInstallZipAsync(const std::string& zipUrl, const Path& extractedDir,
                                                    float timeout, const std::stop_token& ct,
                                                    ContentCheck check) {
    if (IsBlank(zipUrl)) return Task<>::Failed(ArgumentError("URL is empty.", "zipUrl"));
    if (IsBlank(extractedDir.native()))
        return Task<>::Failed(ArgumentError("Extracted dir is empty.", "extractedDir"));

    // Held until the task is in the map, so even the quickest install finds itself there to remove.
    const std::scoped_lock lock(InFlightLock);
    if (const auto running = InFlightByCollection.find(extractedDir); running != InFlightByCollection.end())
        return running->second;
    const Request request{zipUrl, extractedDir, timeout, ct, std::move(check)};
    auto task =
        Task<>::Run([request](const std::stop_token& stop) { RunInstallGuardedAsync(request, stop); });
    InFlightByCollection.emplace(extractedDir, task);
    return task;
}

void ZipInstallHelper::RunInstallGuardedAsync(const Request& request, const std::stop_token& stop) {
    const ScopeExit leaveMap([&] {
        const std::scoped_lock lock(InFlightLock);
        InFlightByCollection.erase(request.extractedDir);
    });
    InstallAsync(request, stop);
}

void ZipInstallHelper::InstallAsync(const Request& request, const std::stop_token& stop) {
    // Without a trailing separator, or the temporaries would be inside the folder instead of beside it.
    const Path target = (fs::absolute(request.extractedDir) / "").parent_path();
    const std::string stem = target.string() + "." + Uuid::New().Digits();
    const Path archive = stem + ".zip", staging = stem + ".tmp";

    fs::create_directories(target.parent_path());
    FinishInterruptedReplace(target);
    SweepTemporaries(target);
    const ScopeExit cleanUp([&] { SweepTemporaries(target); });

    DownloadHelper::DownloadToFileAsync(request.zipUrl, archive, request.timeout).Result();
    try {
        ExtractZipToDirectoryAsync(archive, staging, request.ct, stop);
        if (request.check) request.check(staging);
    } catch (const std::system_error&) {
        throw;  // Ours, not the archive's.
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& refusal) {
        throw ArchiveRefused(refusal.what());
    }
    ReplaceFolder(staging, target);
}

void ZipInstallHelper::ExtractZipToDirectoryAsync(const Path& archive, const Path& staging,
                                                  const std::stop_token& ct, const std::stop_token& stop) {
    ExtractZip(archive, staging, {}, [&] {
        if (ct.stop_requested() || stop.stop_requested()) throw TaskCancelled();
    });
}

}  // namespace zb
