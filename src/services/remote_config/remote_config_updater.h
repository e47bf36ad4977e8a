#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace zb {

/// Fetches a newer configuration document for this version of the game, if the file store has one.
class RemoteConfigUpdater {
public:
    static constexpr std::string_view RootFolderName = "config_v1";
    static constexpr float DefaultTimeoutSeconds = 5;

    /// Both downloads share the one budget of real time. A failure is logged and changes nothing.
    static Routine FetchRoutine(float timeoutSeconds = DefaultTimeoutSeconds);
    /// Set on every way out of the routine.
    static bool IsFetchComplete() { return _isFetchComplete; }

    /// Calls exactly one of the two.
    static Routine GetInfoRoutine(std::function<void(std::exception_ptr)> onError,
                                  std::function<void(const std::string&)> onSuccess, float timeoutSeconds);
    static std::string BuildInfoUrl();
    static std::string BuildConfigUrl(std::string_view fileName);
    static bool IsTimeout(const std::exception_ptr& failure);

private:
    static Routine Update(float timeoutSeconds);

    static inline bool _isFetchComplete = false;
};

}  // namespace zb
