#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace zb {

/// Keeps the configured level collection as new as the file store's. Main thread only.
class RemoteCollectionUpdater {
public:
    static constexpr std::string_view RootFolderName = "collections_v1";
    static constexpr float DefaultTimeoutSeconds = 8;

    /// One update, whose downloads share a budget of real time. A failure is logged and changes nothing.
    /// However often this is asked for during an update, one more follows it.
    static Routine EnsureCollectionReadyRoutine(float timeoutSeconds = DefaultTimeoutSeconds);
    static void RequestCollectionUpdateIfNeeded();
    /// Set for good when the first update has ended, however it went.
    static bool IsFetchComplete() { return _isFetchComplete; }

    static std::string BuildCollectionInfoUrl(std::string_view collection);
    static std::string BuildCollectionZipUrl(std::string_view collection, std::string_view zipName);

private:
    static Routine RunDownloadRoutine(float timeoutSeconds);
    static Routine GetCollectionInfoRoutine(std::string collection,
                                            std::function<void(const std::string&)> onSuccess,
                                            std::function<void(std::exception_ptr)> onError,
                                            float timeoutSeconds);

    static inline bool _isFetchComplete = false;
    static inline bool _isRunning = false;
    static inline bool _rerunRequested = false;
};

}  // namespace zb
