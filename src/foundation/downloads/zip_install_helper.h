#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>

#include "foundation/downloads/download_helper.h"

namespace zb {

/// Downloads a zip archive and makes its contents a folder's. Whatever fails, and whenever the process
/// dies, the folder holds its old contents or the new ones. Any thread.
class ZipInstallHelper {
public:
    /// Runs on the install's thread with the unpacked folder, before it replaces the old one, and throws to
    /// refuse it.
    using ContentCheck = std::function<void(const Path& unpacked)>;

    /// A folder that is being installed already gives that install's task. The time-out covers the download
    /// only: the archive's limits bound the extraction. It cancels the task, and so does `ct` during the
    /// extraction. An archive that is damaged, unpacks past the limits of ExtractZip or fails `check` fails
    /// the task with ArchiveRefused.
    static Task<> DownloadAndInstallZipAsync(const std::string& zipUrl, const Path& extractedDir,
                                             float timeout = DownloadHelper::DefaultTimeout,
                                             const std::stop_token& ct = {}, ContentCheck check = {});

private:
    struct Request;

    // These run on the install's own thread, and `stop` is the engine's shutdown.
    static void RunInstallGuardedAsync(const Request& request, const std::stop_token& stop);
    static void InstallAsync(const Request& request, const std::stop_token& stop);
    static void ExtractZipToDirectoryAsync(const Path& archive, const Path& staging,
                                           const std::stop_token& ct, const std::stop_token& stop);

    static inline std::mutex InFlightLock;
    static inline std::map<std::string, Task<>> InFlightByCollection;
};

}  // namespace zb
