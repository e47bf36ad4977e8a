#pragma once

#include <exception>
#include <functional>
#include <string>

#include "foundation/downloads/download_errors.h"
#include "platform/net/http_client.h"
#include "platform/storage/files.h"
#include "platform/tasks/task.h"

namespace zb {

/// Downloads over the process's one HTTP client. Every error, a bad argument included, comes through the
/// task. A time-out is in seconds of real time and covers the whole body. Nothing is retried. A body larger
/// than its kind allows fails the download as soon as it is seen to be.
class DownloadHelper {
public:
    using Client = HttpClient;

    static constexpr float DefaultTimeout = 30;
    /// The texts are the store's JSON documents, and the files its archives.
    static constexpr std::size_t MaxTextBytes = BodyLimit::Document, MaxFileBytes = BodyLimit::Archive;

    /// A time-out fails the task with a TimeoutError. Any thread.
    static Task<std::string> DownloadTextAsync(const std::string& url, float timeout = DefaultTimeout);

    /// The old file stays until the new one is complete. A time-out cancels the task. Any thread, but one
    /// download to a path at a time.
    static Task<> DownloadToFileAsync(const std::string& url, const Path& outputPath,
                                      float timeout = DefaultTimeout);

    /// Calls one of the two on the main thread; `onError` may be empty. Main thread only.
    static void DownloadText(const std::string& url, std::function<void(const std::string&)> onSuccess,
                             std::function<void(std::exception_ptr)> onError = {},
                             float timeout = DefaultTimeout);
};

}  // namespace zb
