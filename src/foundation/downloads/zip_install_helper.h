#pragma once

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
    /// A folder that is being installed already gives that install's task. The time-out covers the download
    /// and the extraction, `ct` the extraction; either one cancels the task. An archive that unpacks past
    /// the limits of ExtractZip fails it, as a damaged one does.
    static Task<> DownloadAndInstallZipAsync(const std::string& zipUrl, const Path& extractedDir,
                                             float timeout = DownloadHelper::DefaultTimeout,
                                             const std::stop_token& ct = {});

private:
    struct Request;
    class Deadline;

    // These run on the install's own thread, and `stop` is the engine's shutdown.
    static void RunInstallGuardedAsync(const Request& request, const std::stop_token& stop);
    static void InstallAsync(const Request& request, const std::stop_token& stop);
    static void ExtractZipToDirectoryAsync(const Path& archive, const Path& staging,
                                           const std::stop_token& ct, const std::stop_token& stop,
                                           const Deadline& deadline);

    static inline std::mutex InFlightLock;
    static inline std::map<std::string, Task<>> InFlightByCollection;
};

}  // namespace zb
