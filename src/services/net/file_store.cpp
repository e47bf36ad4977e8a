/*
 * Builds object addresses from the configured host and bucket, and fetches text as a routine that
 * reports through handlers.
 */
#include "services/net/file_store.h"

#include <fmt/core.h>

#include "foundation/downloads/download_helper.h"
#include "platform/net/http_client.h"
#include "platform/storage/settings.h"

namespace zb {

std::string FileStore::Host() { return Settings::Text("storeHost"); }

std::string FileStore::Bucket() { return Settings::Text("bucket"); }

std::string FileStore::TestBucket() { return Settings::Text("testBucket"); }

// The path is escaped as a single component, so "levels/a.json" becomes "levels%2Fa.json"; the
// bucket goes in as it is.
std::string FileStore::ObjectUrl(std::string_view bucket, std::string_view objectPath) {
    return fmt::format("{}/v0/b/{}/o/{}?alt=media", Host(), bucket, EscapeUriComponent(objectPath));
}

// Both handlers must be set, since they are called without a test. Parameters are values because
// they must last across the waits.
Routine FileStore::FetchText(std::string url, float timeoutSeconds,
                             std::function<void(const std::string&)> onSuccess,
                             std::function<void(std::exception_ptr)> onError) {
    const auto download = DownloadHelper::DownloadTextAsync(url, timeoutSeconds);
    while (!download.IsCompleted()) co_await NextFrame();
    if (download.Succeeded())
        onSuccess(download.Result());
    else
        onError(download.Error());
}

}  // namespace zb
