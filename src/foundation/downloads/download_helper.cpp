/*
 * Runs HTTP requests inside tasks and turns their outcomes into a result or an exception. Both
 * kinds of download check their arguments before a task starts, then call Get on the task's side,
 * which throws for everything but success. A file is streamed into a temporary beside its
 * destination and moved over it at the end. The callback form starts a text download and has a
 * routine look at its task once a frame.
 */
#include "foundation/downloads/download_helper.h"

#include <fmt/core.h>

#include "foundation/routines/routine_runner.h"
#include "foundation/utils/text_utils.h"
#include "platform/net/http_client.h"
#include "platform/storage/file_writer.h"

namespace zb {
namespace {

/// `OnTimeout` is the exception that a time-out becomes.
template <class OnTimeout>
HttpResponse Get(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response = DownloadHelper::Client::Send(request, stop);
    switch (response.outcome) {
        case HttpOutcome::Success: return response;
        case HttpOutcome::Cancelled: throw TaskCancelled();
        case HttpOutcome::TimedOut:
            throw OnTimeout(
                fmt::format("Download timed out after {}s: {}", request.timeoutSeconds, request.url));
        default: throw std::runtime_error(response.error);
    }
}

void GetFile(HttpRequest request, const Path& outputPath, const std::stop_token& stop) {
    // A bare file name has no parent folder to create.
    if (outputPath.has_parent_path()) std::filesystem::create_directories(outputPath.parent_path());
    // The ending is added to the whole name, so "a/data.zip" gives "a/data.zip.tmp" in the same
    // folder.
    const Path temporary = Path(outputPath) += ".tmp";
    std::filesystem::remove(temporary);
    try {
        FileWriter file(temporary);
        // The receiver holds `file` by reference, which works because Get returns only after the
        // request is over.
        request.receiver = [&](std::string_view block) { file.Write(block); };
        Get<TaskCancelled>(request, stop);
        file.Close();
        Files::MoveOver(temporary, outputPath);
    } catch (...) {
        // `file` is already destroyed here. The removal takes an error code so that its own
        // failure can't replace the exception being passed on.
        std::error_code leftForTheNextDownload;
        std::filesystem::remove(temporary, leftForTheNextDownload);
        throw;
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle.
Routine Deliver(Task<std::string> task, std::string url, std::function<void(const std::string&)> onSuccess,
                std::function<void(std::exception_ptr)> onError) {
    // The wait comes before the first look, so a task that has failed from the start also reports
    // after a NextFrame.
    do co_await NextFrame();
    while (!task.IsCompleted());
    if (task.Succeeded())
        onSuccess(task.Result());
    else if (onError && task.Status() == TaskStatus::Cancelled)
        onError(std::make_exception_ptr(TimeoutError("Download timed out: " + url)));
    else if (onError)
        onError(task.Error());
}

}  // namespace

Task<std::string> DownloadHelper::DownloadTextAsync(const std::string& url, float timeout) {
    using TextTask = Task<std::string>;
    if (IsBlank(url)) return TextTask::Failed(ArgumentError("URL is empty.", "url"));
    if (const auto refusal = Client::Refusal(url))
        return TextTask::Failed(std::runtime_error(refusal->error));
    // The lambda copies the address, since the caller's string may be gone by the time it runs.
    return TextTask::Run([url, timeout](const std::stop_token& stop) {
        const HttpRequest request{.url = url, .timeoutSeconds = timeout, .maxBodyBytes = MaxTextBytes};
        return Get<TimeoutError>(request, stop).Text();
    });
}

Task<> DownloadHelper::DownloadToFileAsync(const std::string& url, const Path& outputPath, float timeout) {
    if (IsBlank(url)) return Task<>::Failed(ArgumentError("URL is empty.", "url"));
    if (IsBlank(outputPath.native()))
        return Task<>::Failed(ArgumentError("Output path is empty.", "outputPath"));
    return Task<>::Run([url, outputPath, timeout](const std::stop_token& stop) {
        GetFile({.url = url, .timeoutSeconds = timeout, .maxBodyBytes = MaxFileBytes}, outputPath, stop);
    });
}

void DownloadHelper::DownloadText(const std::string& url, std::function<void(const std::string&)> onSuccess,
                                  std::function<void(std::exception_ptr)> onError, float timeout) {
    // Checked here because Deliver calls `onSuccess` without looking, whereas an empty `onError`
    // just drops the error.
    if (!onSuccess) throw ArgumentError("onSuccess is missing.", "onSuccess");
    RoutineRunner::Instance().StartRoutine(
        Deliver(DownloadTextAsync(url, timeout), url, std::move(onSuccess), std::move(onError)));
}

}  // namespace zb
