#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace zb {

/// The cloud file store, which holds the configuration documents and the level collections.
struct FileStore {
    /// Scheme and host; empty for none.
    static std::string Host();
    static std::string Bucket();
    /// Holds level collections that aren't published yet.
    static std::string TestBucket();
    static std::string ObjectUrl(std::string_view bucket, std::string_view objectPath);

    /// Waits for a text download, then calls exactly one of the two.
    static Routine FetchText(std::string url, float timeoutSeconds,
                             std::function<void(const std::string&)> onSuccess,
                             std::function<void(std::exception_ptr)> onError);
};

}  // namespace zb
